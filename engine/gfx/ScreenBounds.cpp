/*
 * Works out the boxes things occupy in the world and the pixel rectangles those boxes can cover on
 * screen. WorldBox and DecorationBounds give axis-aligned world boxes, ShadowReach gives an offset
 * along the light, and ProjectSweep projects a box together with its copy moved by an offset. The
 * pixel result is widened by a small margin and then cut to the drawable's size. No state is kept
 * between calls.
 */
#include "engine/gfx/ScreenBounds.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

namespace {
// Filtering (soft shadow edges, smooth textures) reaches a little beyond a shape's own pixels.
constexpr int kMarginPixels = 3;
} // namespace

// An empty side is left out instead of merged, as its corners would stretch the result: an empty
// rect at the origin joined with 50-60 stays 50-60 rather than becoming 0-60.
PixelRect PixelRect::Union(const PixelRect& o) const {
    if (empty()) {
        return o;
    }
    if (o.empty()) {
        return *this;
    }
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::Within(glm::ivec2 size) const {
    // A rect wholly outside comes out with crossed edges, not zeroed: x from 120 to 130 in a width
    // of 100 becomes 120 to 100.
    return {std::max(x0, 0), std::max(y0, 0), std::min(x1, size.x), std::min(y1, size.y)};
}

// Transforms all eight corners, since a rotation can make any of them the extreme one. There is no
// divide by w, so world has to be an affine matrix.
Bounds WorldBox(const Bounds& bounds, const glm::mat4& world) {
    // Starts inside out, so the first corner sets both ends.
    Bounds out{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    for (int i = 0; i < 8; ++i) {
        // Bits 1, 2 and 4 of i choose max over min in x, y and z: i = 5 is max x, min y, max z.
        const glm::vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                               i & 4 ? bounds.max.z : bounds.min.z};
        const glm::vec3 p{world * glm::vec4(corner, 1.0f)};
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

glm::vec3 ShadowReach(const Bounds& box, const glm::vec3& direction, float floor, float reach) {
    // As far along the light as it takes the box's top to reach the floor, within reach.
    const float down = std::max(-direction.y, 0.2f);
    // With the top at 5, the floor at 0 and direction (0.6, -0.8, 0), the factor is 5 / 0.8 = 6.25
    // and the offset (3.75, -5, 0), if reach allows it. The 0.2 minimum keeps a level light from
    // dividing by zero, and a box whose top is below the floor gets no offset.
    return direction * std::clamp((box.max.y - floor) / down, 0.0f, reach);
}

namespace {

Bounds Around(const glm::vec3& p, float reach) {
    return {p - glm::vec3(reach), p + glm::vec3(reach)};
}

Bounds Join(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// A UI item's rect in its canvas plane; text may spill past its rect by about a line.
Bounds CanvasRect(const draw::UiItem& item) {
    return std::visit(
        [](const auto& ui) {
            using T = std::decay_t<decltype(ui)>;
            if constexpr (std::is_same_v<T, draw::ScreenTint>) {
                return Bounds{};
            } else {
                float spill = 0;
                if constexpr (std::is_same_v<T, draw::UiText>) {
                    // Text of size 20 with line spacing 1.2 gets 48 added on every side.
                    spill = ui.sizePx * ui.lineSpacing * 2;
                }
                const draw::ScreenRect& r = ui.rect;
                return Bounds{{r.x - spill, r.y - spill, 0},
                              {r.x + r.width + spill, r.y + r.height + spill, 0}};
            }
        },
        item);
}

} // namespace

// Gives one world box per line, sprite, particle system and canvas item, so the result does not
// match the list's items by index. Lines without points and systems without particles add nothing,
// and skipping them keeps front() valid.
std::vector<Bounds> DecorationBounds(const draw::DrawList& list) {
    std::vector<Bounds> out;
    for (const draw::LineItem& line : list.lines) {
        // The widest value found anywhere on the line pads every point, so a tapering line gets a
        // roomier box than it needs.
        float width = std::max(line.startWidth, line.endWidth);
        for (float w : line.widths) {
            width = std::max(width, w);
        }
        if (line.points.empty()) {
            continue;
        }
        Bounds box = Around(line.points.front(), width);
        for (const glm::vec3& p : line.points) {
            box = Join(box, Around(p, width));
        }
        out.push_back(box);
    }
    for (const draw::SpriteItem& sprite : list.sprites) {
        // A sprite is flat in its own space; its matrix gives the box any depth.
        const glm::vec3 half(sprite.size * 0.5f, 0.0f);
        out.push_back(WorldBox({-half, half}, sprite.world));
    }
    for (const draw::ParticleItem& system : list.particles) {
        if (system.particles.empty()) {
            continue;
        }
        Bounds box = Around(system.particles.front().position, system.particles.front().size);
        for (const draw::Particle& p : system.particles) {
            box = Join(box, Around(p.position, p.size));
        }
        out.push_back(box);
    }
    for (const draw::WorldCanvasItem& canvas : list.canvases) {
        for (const draw::UiItem& item : canvas.items) {
            out.push_back(WorldBox(CanvasRect(item), canvas.world));
        }
    }
    return out;
}

PixelRect ProjectBox(const Bounds& box, const glm::mat4& viewProjection, glm::ivec2 size) {
    // With a zero offset, corners 8-15 coincide with 0-7 and the sweep is the box alone.
    return ProjectSweep(box, glm::vec3(0.0f), viewProjection, size);
}

PixelRect ProjectSweep(const Bounds& box, const glm::vec3& offset, const glm::mat4& viewProjection,
                       glm::ivec2 size) {
    // Corners 0-7 are the box's, 8-15 the same moved by offset.
    glm::vec4 clip[16];
    for (int i = 0; i < 16; ++i) {
        const glm::vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                               i & 4 ? box.max.z : box.min.z};
        clip[i] = viewProjection * glm::vec4(corner + (i & 8 ? offset : glm::vec3(0.0f)), 1.0f);
    }
    // The corners in front of the eye, and where the edges between corners pass the plane just in
    // front of it: the outline of the part that can be seen.
    constexpr float kNear = 1e-3f;
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    const auto add = [&](const glm::vec4& c) {
        // Clip space to pixels: x / w = 0.5 in a width of 800 gives (0.25 + 0.5) * 800 = 600.
        // Points behind the eye must not get here, as a negative w would mirror them.
        const glm::vec2 pixel = (glm::vec2(c) / c.w * 0.5f + 0.5f) * glm::vec2(size);
        lo = glm::min(lo, pixel);
        hi = glm::max(hi, pixel);
    };
    for (int i = 0; i < 16; ++i) {
        if (clip[i].w >= kNear) {
            add(clip[i]);
        }
        // Setting one bit leads to the neighbouring corner: three bits follow the box's edges and
        // the fourth joins a corner to its moved copy. A bit already set gives j == i, so each
        // edge is handled once, from its lower end.
        for (int axis : {1, 2, 4, 8}) {
            const int j = i | axis;
            if (j == i || (clip[i].w >= kNear) == (clip[j].w >= kNear)) {
                continue;
            }
            // For w of -1 and 3, t is 1.001 / 4, about a quarter of the way. The ends lie on
            // different sides of kNear, so the divisor is not zero.
            const float t = (kNear - clip[i].w) / (clip[j].w - clip[i].w);
            add(clip[i] + (clip[j] - clip[i]) * t);
        }
    }
    // If no point was added, lo is still above hi; the negated tests also catch NaN.
    if (!(lo.x <= hi.x) || !(lo.y <= hi.y)) {
        return {}; // wholly behind the eye
    }
    // Rounds outwards so that partly covered pixels count: 10.4 to 20.2 becomes 10 to 21, then 7
    // to 24 with the margin.
    const PixelRect rect{
        static_cast<int>(std::floor(std::max(lo.x, -1.0f))) - kMarginPixels,
        static_cast<int>(std::floor(std::max(lo.y, -1.0f))) - kMarginPixels,
        static_cast<int>(std::ceil(std::min(hi.x, static_cast<float>(size.x) + 1))) + kMarginPixels,
        static_cast<int>(std::ceil(std::min(hi.y, static_cast<float>(size.y) + 1))) + kMarginPixels};
    return rect.Within(size);
}

} // namespace engine::gfx
