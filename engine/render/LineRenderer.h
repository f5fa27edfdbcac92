#pragma once

#include "engine/core/Behaviour.h"
#include "engine/draw/DrawList.h"

#include <string>
#include <vector>

namespace engine {

// A camera-facing ribbon through points that game code may set every frame.  Points are in world
// space, or in the object's space when useWorldSpace is off.
class LineRenderer : public Behaviour {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    std::vector<float> widths; // per point; overrides start/end width when sized to the points
    Vec4 startColor{1, 1, 1, 1};
    Vec4 endColor{1, 1, 1, 1};
    std::vector<draw::ColourKey> gradient; // fixed keys by 0..1 along the line; overrides the colours
    std::string texture;
    Vec2 textureOffset{0, 0}; // wraps into [0, 1) so a scrolling line never loses precision
    bool loop = false;
    draw::Blend blend = draw::Blend::Alpha; // Additive: light beams and waves brighten what is behind
    int sortingOrder = 0; // blended things draw by sorting order (higher on top), then far to near

    void SetPosition(int index, const Vec3& point);
    void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
    int positionCount() const { return static_cast<int>(points.size()); }
    void SetTextureOffset(const Vec2& offset);
    // The draw item for this frame; false when there is nothing to draw (fewer than two points).
    bool ToDrawItem(draw::LineItem& item) const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "LineRenderer"; }
};

} // namespace engine
