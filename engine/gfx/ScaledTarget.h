#pragma once

#include "engine/gfx/GlApi.h"

#include <glm/vec2.hpp>

namespace engine::gfx {

// An offscreen colour and depth buffer the world is drawn into at a fraction of the window's
// resolution, then stretched onto the window, so a slow machine fills fewer pixels while the
// UI over it stays sharp.
class ScaledTarget {
public:
    ScaledTarget() = default;
    ~ScaledTarget();
    ScaledTarget(const ScaledTarget&) = delete;
    ScaledTarget& operator=(const ScaledTarget&) = delete;

    // The framebuffer to draw into, with storage of exactly that size.
    GLuint Prepare(glm::ivec2 size);
    // Stretches what was drawn over the whole window's framebuffer, smoothly filtered.
    void StretchOnto(glm::ivec2 windowSize) const;

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

} // namespace engine::gfx
