#pragma once

#include "engine/draw/DrawList.h"
#include "engine/mesh/MeshData.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine::gfx {

// A rectangle of whole pixels, x0, y0 inclusive and x1, y1 exclusive; empty when x1 <= x0 or
// y1 <= y0.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool Overlaps(const PixelRect& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    PixelRect Union(const PixelRect& o) const;
    PixelRect Within(glm::ivec2 size) const;
    static PixelRect All(glm::ivec2 size) { return {0, 0, size.x, size.y}; }
};

// Where box (world space) lands on a screen of that size, widened by a small margin; empty when it
// lies wholly behind the eye.
PixelRect ProjectBox(const Bounds& box, const glm::mat4& viewProjection, glm::ivec2 size);
// The world box around bounds placed by world.
Bounds WorldBox(const Bounds& bounds, const glm::mat4& world);
// Where box lands on the screen together with its sweep by offset (the space it and its shadow
// fill).
PixelRect ProjectSweep(const Bounds& box, const glm::vec3& offset, const glm::mat4& viewProjection,
                       glm::ivec2 size);
// World boxes around each line, sprite, particle system and world canvas of the list.
std::vector<Bounds> DecorationBounds(const draw::DrawList& list);
// How far along direction (normalised, the light's) a box's shadow may reach: down to the height
// floor, at most reach long.
glm::vec3 ShadowReach(const Bounds& box, const glm::vec3& direction, float floor, float reach);

} // namespace engine::gfx
