/*
 * Turns a list of points and their styling into a draw item. While enabled, the component sits in
 * the engine's line registry. CollectWorld walks that registry and calls ToDrawItem, which reads
 * the fields as they stand, so edits made before that call show in the same frame.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RendererRegistry.h"

#include <cmath>

namespace engine {

void LineRenderer::SetPosition(int index, const Vec3& point) {
    if (index < 0)
        return;
    // Growing fills the gap with the new point too: with 2 points, index 4 makes 5, and entries 2
    // to 4 all equal it.
    if (static_cast<size_t>(index) >= points.size())
        points.resize(static_cast<size_t>(index) + 1, point);
    points[static_cast<size_t>(index)] = point;
}

void LineRenderer::SetTextureOffset(const Vec2& offset) {
    // Subtracting the floor also wraps negatives: 2.25 and -1.75 both give 0.25. NaN or infinity
    // becomes 0.
    auto wrap = [](float v) { return std::isfinite(v) ? v - std::floor(v) : 0.0f; };
    textureOffset = Vec2(wrap(offset.x), wrap(offset.y));
}

bool LineRenderer::ToDrawItem(draw::LineItem& item) const {
    if (points.size() < 2)
        return false;
    item.points.clear();
    const Mat4& m = transform()->localToWorldMatrix();
    for (const Vec3& p : points)
        item.points.push_back(useWorldSpace ? p : Vec3(m * Vec4(p, 1)));
    // A list of the wrong length, say 2 widths for 3 points, goes out empty, leaving the start and
    // end widths.
    item.widths = widths.size() == points.size() ? widths : std::vector<float>{};
    item.startWidth = startWidth;
    item.endWidth = endWidth;
    item.startColour = startColor;
    item.endColour = endColor;
    item.gradient = gradient;
    item.texture = texture;
    item.textureOffset = textureOffset;
    item.loop = loop;
    item.blend = blend;
    item.sortOrder = sortingOrder;
    return true;
}

void LineRenderer::OnEnable() {
    Engine::current().Service<RendererRegistry>().lines.Add(this);
}
void LineRenderer::OnDisable() {
    Engine::current().Service<RendererRegistry>().lines.Remove(this);
}

void LineRenderer::Reflect(FieldVisitor& v) {
    v.Field("points", points);
    v.Field("useWorldSpace", useWorldSpace);
    v.Field("startWidth", startWidth);
    v.Field("endWidth", endWidth);
    v.Field("widths", widths);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("texture", texture);
    v.Field("loop", loop);
    v.Field("blend", blend, {"Opaque", "Alpha", "Additive"});
    v.Field("sortingOrder", sortingOrder);
}

} // namespace engine
