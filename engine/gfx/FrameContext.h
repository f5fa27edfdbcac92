#pragma once

#include "engine/draw/DrawList.h"
#include "engine/gfx/GlApi.h"

namespace engine::gfx {

// What every pass of one frame needs to know about the camera and the framebuffer.
struct FrameContext {
    const draw::DrawList& list;
    glm::ivec2 drawableSize;
    glm::ivec4 viewport; // pixels: x, y, width, height
    glm::mat4 viewProjection;
    glm::vec3 cameraPosition;
    glm::vec3 cameraRight;
    glm::vec3 cameraUp;
    glm::vec3 cameraForward;
    glm::vec2 fogRange;     // start, end; end <= start when fog is off
    GLuint framebuffer = 0; // where the world is drawn: the window's, or a scaled-down target

    static FrameContext For(const draw::DrawList& list, glm::ivec2 drawableSize);
    float ViewDepth(const glm::vec3& world) const { return glm::dot(world - cameraPosition, cameraForward); }
};

} // namespace engine::gfx
