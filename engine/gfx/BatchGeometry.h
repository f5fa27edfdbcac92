#pragma once

#include "engine/draw/DrawList.h"

#include <vector>

namespace engine::gfx {

// The one vertex format of everything drawn as loose quads: lines, sprites, particles and the UI.
struct BatchVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 colour;
};
using BatchVertices = std::vector<BatchVertex>; // a triangle list

// Colour at t (0..1) of a key list sorted by time; held flat before the first and after the last key.
glm::vec4 EvaluateGradient(const std::vector<draw::ColourKey>& keys, float t);

// A camera-facing ribbon through the line's points; nothing for fewer than two distinct points.
void AppendRibbon(const draw::LineItem& line, const glm::vec3& cameraPosition, BatchVertices& out);
void AppendSprite(const draw::SpriteItem& sprite, BatchVertices& out);
void AppendParticles(const draw::ParticleItem& particles, const glm::vec3& cameraRight,
                     const glm::vec3& cameraUp, BatchVertices& out);

// A screen rect with texture coordinates uvRect (x, y, w, h), rotated about pivot.
void AppendUiQuad(const draw::ScreenRect& rect, const glm::vec4& uvRect, const glm::vec4& colour,
                  float rotationDegrees, const glm::vec2& pivot, BatchVertices& out);
// The parts (texture coordinates x0, y0, x1, y1) of a picture stretched over rect, each where it
// lies in the rect: the picture drawn without touching the pixels of its clear parts.
void AppendParts(const draw::ScreenRect& rect, const std::vector<glm::vec4>& parts, const glm::vec4& colour,
                 BatchVertices& out);
// Nine quads keeping the borders at their pixel size; borders shrink evenly when the rect is smaller
// than both borders together, so the pieces never overlap or turn inside out.
void AppendNineSlice(const draw::UiImage& image, const glm::vec2& textureSize, BatchVertices& out);

} // namespace engine::gfx
