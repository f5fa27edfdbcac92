/*
 * Turns lines, sprites, particles and UI rectangles into triangle-list vertices. Each shape works
 * out four corners, texture coordinates and colours and ends in AppendQuad, the UI shapes by way
 * of AppendUiQuad. Vertices are added to the end of the caller's buffer and nothing is cleared, so
 * several items can share one buffer. No state is kept between calls.
 */
#include "engine/gfx/BatchGeometry.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace engine::gfx {

namespace {

// Lengths and key spans below this count as zero, which keeps them out of divisions and
// normalisation.
constexpr float kTiny = 1e-6f;

// Corners must go round the quad in order, because the two triangles 0-1-2 and 0-2-3 share the
// diagonal from 0 to 2. Each quad adds six vertices.
void AppendQuad(const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4], const glm::vec4 (&colour)[4],
                BatchVertices& out) {
    for (int i : {0, 1, 2, 0, 2, 3}) {
        out.push_back({p[i], uv[i], colour[i]});
    }
}

glm::vec4 LineColour(const draw::LineItem& line, float t) {
    if (!line.gradient.empty()) {
        return EvaluateGradient(line.gradient, t);
    }
    return glm::mix(line.startColour, line.endColour, t);
}

// index counts in line.points, not in the ribbon's cleaned list. A widths list shorter than the
// points falls back to the start-to-end blend for the rest.
float LineWidth(const draw::LineItem& line, std::size_t index, float t) {
    if (index < line.widths.size()) {
        return line.widths[index];
    }
    return glm::mix(line.startWidth, line.endWidth, t);
}

// Anticlockwise with y up. Cosine and sine are passed in so that the corners of one quad share
// them.
glm::vec2 Rotate(const glm::vec2& p, const glm::vec2& centre, float cosA, float sinA) {
    const glm::vec2 d = p - centre;
    return centre + glm::vec2(d.x * cosA - d.y * sinA, d.x * sinA + d.y * cosA);
}

} // namespace

glm::vec4 EvaluateGradient(const std::vector<draw::ColourKey>& keys, float t) {
    if (keys.empty()) {
        return glm::vec4(1.0f);
    }
    if (t <= keys.front().time) {
        return keys.front().colour;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Keys at 0.2 and 0.6 with t 0.3 give f = 0.1 / 0.4 = 0.25. Keys closer than kTiny act
            // as a hard step to the later colour, which avoids dividing by almost nothing.
            const float f = span > kTiny ? (t - keys[i - 1].time) / span : 1.0f;
            return glm::mix(keys[i - 1].colour, keys[i].colour, f);
        }
    }
    return keys.back().colour;
}

void AppendRibbon(const draw::LineItem& line, const glm::vec3& cameraPosition, BatchVertices& out) {
    std::vector<glm::vec3> points;
    std::vector<std::size_t> source; // index into line.points, for per-point widths
    // Repeated points are dropped because a segment without length has no direction. source
    // remembers where each kept point came from, so per-point widths still match.
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        if (points.empty() || glm::distance(points.back(), line.points[i]) > kTiny) {
            points.push_back(line.points[i]);
            source.push_back(i);
        }
    }
    // A loop is closed by repeating the first point at the end, so the segment code below needs no
    // special case. Two points cannot form a loop, and a line that already ends on its start gets
    // no second copy.
    if (line.loop && points.size() > 2 && glm::distance(points.back(), points.front()) > kTiny) {
        points.push_back(points.front());
        source.push_back(source.front());
    }
    if (points.size() < 2) {
        return;
    }
    std::vector<float> along(points.size(), 0.0f);
    // Position along the line goes by length, not by index: points at distances 0, 1 and 4 get t
    // 0, 0.25 and 1.
    for (std::size_t i = 1; i < points.size(); ++i) {
        along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    }
    const float total = along.back();
    // The closing point is counted here, so a looped triangle has four entries.
    const bool closed = line.loop && points.size() > 3 && points.front() == points.back();

    std::vector<glm::vec3> left(points.size());
    std::vector<glm::vec3> right(points.size());
    std::vector<glm::vec4> colours(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == points.size();
        glm::vec3 before = first ? points[i] : points[i - 1];
        glm::vec3 after = last ? points[i] : points[i + 1];
        // Both ends of a closed line take the same two neighbours, the last distinct point and the
        // second point, so they get the same side direction and the ribbon's edges line up at the
        // join.
        if (closed && (first || last)) {
            before = points[points.size() - 2];
            after = points[1];
        }
        // Inner points use the direction from the previous to the next point, so adjoining
        // segments share one edge at a bend. If the line doubles back exactly, that difference is
        // zero and the x axis stands in.
        glm::vec3 tangent = after - before;
        tangent = glm::length(tangent) > kTiny ? glm::normalize(tangent) : glm::vec3(1, 0, 0);
        // Perpendicular to both the line and the view ray, which turns the ribbon's flat side to
        // the camera.
        glm::vec3 side = glm::cross(tangent, cameraPosition - points[i]);
        if (glm::length(side) < kTiny) {
            side = glm::cross(tangent, glm::vec3(0, 1, 0)); // looking straight along the line
        }
        const float t = total > kTiny ? along[i] / total : 0.0f;
        const float halfWidth = LineWidth(line, source[i], t) * 0.5f;
        side = glm::normalize(side) * halfWidth;
        left[i] = points[i] - side;
        right[i] = points[i] + side;
        colours[i] = LineColour(line, t);
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float u0 = (total > kTiny ? along[i] / total : 0.0f) + line.textureOffset.x;
        const float u1 = (total > kTiny ? along[i + 1] / total : 0.0f) + line.textureOffset.x;
        // v runs across the width, from the left edge to the right, while u follows the length.
        const float v0 = line.textureOffset.y;
        const float v1 = 1.0f + line.textureOffset.y;
        AppendQuad({left[i], left[i + 1], right[i + 1], right[i]}, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}},
                   {colours[i], colours[i + 1], colours[i + 1], colours[i]}, out);
    }
}

void AppendSprite(const draw::SpriteItem& sprite, BatchVertices& out) {
    const glm::vec2 h = sprite.size * 0.5f;
    // The w of 1 lets the matrix's translation apply.
    const auto at = [&](float x, float y) { return glm::vec3(sprite.world * glm::vec4(x, y, 0, 1)); };
    const glm::vec4 c = sprite.colour;
    const glm::vec2 uv0{sprite.uvRect.x, sprite.uvRect.y};
    const glm::vec2 uv1 = uv0 + glm::vec2(sprite.uvRect.z, sprite.uvRect.w);
    AppendQuad({at(-h.x, -h.y), at(h.x, -h.y), at(h.x, h.y), at(-h.x, h.y)},
               {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}}, {c, c, c, c}, out);
}

void AppendParticles(const draw::ParticleItem& particles, const glm::vec3& cameraRight,
                     const glm::vec3& cameraUp, BatchVertices& out) {
    out.reserve(out.size() + particles.particles.size() * 6);
    for (const draw::Particle& p : particles.particles) {
        const glm::vec3 r = cameraRight * (p.size * 0.5f);
        const glm::vec3 u = cameraUp * (p.size * 0.5f);
        const glm::vec4 c = p.colour;
        AppendQuad({p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u},
                   {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {c, c, c, c}, out);
    }
}

// A part from x 0.25 to 0.5 in a rect at x 10, 200 wide, lands at x 60 with width 50 and keeps the
// same fractions as its texture coordinates.
void AppendParts(const draw::ScreenRect& rect, const std::vector<glm::vec4>& parts, const glm::vec4& colour,
                 BatchVertices& out) {
    for (const glm::vec4& p : parts) {
        AppendUiQuad({rect.x + p.x * rect.width, rect.y + p.y * rect.height, (p.z - p.x) * rect.width,
                      (p.w - p.y) * rect.height},
                     {p.x, p.y, p.z - p.x, p.w - p.y}, colour, 0.0f, {0.5f, 0.5f}, out);
    }
}

void AppendUiQuad(const draw::ScreenRect& rect, const glm::vec4& uvRect, const glm::vec4& colour,
                  float rotationDegrees, const glm::vec2& pivot, BatchVertices& out) {
    const glm::vec2 centre{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
    const float a = glm::radians(rotationDegrees);
    const float cosA = std::cos(a);
    const float sinA = std::sin(a);
    const auto at = [&](float x, float y) { return glm::vec3(Rotate({x, y}, centre, cosA, sinA), 0.0f); };
    const float x1 = rect.x + rect.width;
    const float y1 = rect.y + rect.height;
    const float u0 = uvRect.x;
    const float u1 = uvRect.x + uvRect.z;
    const float v0 = uvRect.y;
    const float v1 = uvRect.y + uvRect.w;
    AppendQuad({at(rect.x, rect.y), at(x1, rect.y), at(x1, y1), at(rect.x, y1)},
               {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, {colour, colour, colour, colour}, out);
}

void AppendNineSlice(const draw::UiImage& image, const glm::vec2& textureSize, BatchVertices& out) {
    const draw::ScreenRect& r = image.rect;
    // Screen sizes of the borders: left, bottom, right, top.
    glm::vec4 border = image.slice * image.sliceScale;
    // Borders of 30 and 50 in a rect 40 wide get the factor 40 / 80 = 0.5 and become 15 and 25,
    // leaving no middle. Width and height are fitted separately.
    const float fitX = border.x + border.z > r.width ? r.width / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > r.height ? r.height / (border.y + border.w) : 1.0f;
    border *= glm::vec4(fitX, fitY, fitX, fitY);
    const float xs[4] = {r.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y, r.y + r.height - border.w, r.y + r.height};
    // At least one texel each way, so a zero texture size cannot cause a division by zero.
    const glm::vec2 size = glm::max(textureSize, glm::vec2(1.0f));
    // Texture cuts use the unscaled slice, so a shrunken border still shows its whole part of the
    // picture. A slice of 16 in a texture 64 wide cuts at 0.25.
    const float us[4] = {0, image.slice.x / size.x, 1 - image.slice.z / size.x, 1};
    const float vs[4] = {0, image.slice.y / size.y, 1 - image.slice.w / size.y, 1};
    const std::size_t first = out.size();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Empty pieces are skipped: with no borders, just the middle quad remains.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) {
                continue;
            }
            AppendUiQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                         {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, image.colour, 0.0f, {0, 0},
                         out);
        }
    }
    // The pieces are laid out upright and then turned together about the whole image's pivot.
    // Starting at first leaves vertices of earlier items in the buffer alone.
    if (image.rotationDegrees != 0.0f) {
        const glm::vec2 centre{r.x + r.width * image.pivot.x, r.y + r.height * image.pivot.y};
        const float a = glm::radians(image.rotationDegrees);
        for (std::size_t k = first; k < out.size(); ++k) {
            const glm::vec2 p = Rotate(glm::vec2(out[k].position), centre, std::cos(a), std::sin(a));
            out[k].position = glm::vec3(p, 0.0f);
        }
    }
}

} // namespace engine::gfx
