/*
 * Works out the camera values that a frame's drawing code shares, from the draw list's camera and
 * the framebuffer size; the result keeps a reference to the list, which must outlive it.
 */
#include "engine/gfx/FrameContext.h"

#include <cmath>

namespace engine::gfx {

FrameContext FrameContext::For(const draw::DrawList& list, glm::ivec2 drawableSize) {
    const draw::Camera& camera = list.camera;
    // The inverse view matrix holds the camera's axes in columns 0 to 2 and its position in column
    // 3.
    const glm::mat4 cameraToWorld = glm::inverse(camera.view);
    const glm::vec2 size{drawableSize};
    // Viewport values are fractions: x = 0.5 of 1280 pixels gives 640.
    const glm::ivec4 viewport{static_cast<int>(std::lround(camera.viewport.x * size.x)),
                              static_cast<int>(std::lround(camera.viewport.y * size.y)),
                              static_cast<int>(std::lround(camera.viewport.z * size.x)),
                              static_cast<int>(std::lround(camera.viewport.w * size.y))};
    // An empty or reversed range counts as fog off and yields 0, 0.
    const bool fog = list.fog.enabled && list.fog.end > list.fog.start;
    return FrameContext{list,
                        drawableSize,
                        viewport,
                        camera.projection * camera.view,
                        glm::vec3(cameraToWorld[3]),
                        glm::normalize(glm::vec3(cameraToWorld[0])),
                        glm::normalize(glm::vec3(cameraToWorld[1])),
                        glm::normalize(glm::vec3(cameraToWorld[2])),
                        fog ? glm::vec2(list.fog.start, list.fog.end) : glm::vec2(0.0f)};
}

} // namespace engine::gfx
