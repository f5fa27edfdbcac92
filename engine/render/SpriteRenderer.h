#pragma once

#include "engine/core/Behaviour.h"
#include "engine/draw/DrawList.h"

#include <string>

namespace engine {

// A picture on a quad in the object's XY plane, centred on it, seen from both sides: decorative
// effects, flip-book animations (a sprite animation sets its picture), glows.
class SpriteRenderer : public Behaviour {
public:
    std::string sprite;      // picture path in the assets; empty: a plain quad of the colour
    Vec4 color{1, 1, 1, 1};  // tint and alpha
    Vec2 size{1, 1};         // world width and height before the object's scale
    Vec4 uvRect{0, 0, 1, 1}; // part of the picture shown (a cell of a sprite sheet)
    draw::Blend blend = draw::Blend::Alpha;
    int sortingOrder = 0; // blended things draw by sorting order (higher on top), then far to near

    // The draw item for this frame; false when it shows nothing (fully transparent).
    bool ToDrawItem(draw::SpriteItem& item) const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "SpriteRenderer"; }
};

} // namespace engine
