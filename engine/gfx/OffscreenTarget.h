#pragma once

#include "engine/gfx/GlApi.h"

#include <glm/vec2.hpp>

namespace engine::gfx {

// An offscreen colour and depth buffer: the world drawn at a fraction of the window's resolution,
// then stretched onto the window, so a slow machine fills fewer pixels while the UI over it stays
// sharp; or the kept picture of a still world, copied onto the frame each time it is drawn.
class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // The framebuffer to draw into, with storage of exactly that size.
    GLuint Prepare(glm::ivec2 size);
    // Stretches what was drawn over the whole of framebuffer (of that size), smoothly filtered.
    void StretchOnto(GLuint framebuffer, glm::ivec2 size) const;

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

} // namespace engine::gfx
