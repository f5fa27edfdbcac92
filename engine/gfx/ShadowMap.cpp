/*
 * Fits an orthographic light view around the stretch of the camera's view that gets sun shadows,
 * and owns the depth texture and framebuffer drawn through it. BeginPass leaves the map's
 * framebuffer and viewport in force for the draws that follow. CopyFrom brings in depths from
 * another map, which BeginPass(false) then keeps while more casters are added.
 */
#include "engine/gfx/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gfx {

namespace {
// Casters this far behind the covered sphere (towards the sun) still cast into it.
constexpr float kCasterReach = 40.0f;
} // namespace

glm::mat4 FitSunShadow(const draw::Camera& camera, const draw::DirectionalLight& sun, int mapSize) {
    const glm::mat4 cameraToWorld = glm::inverse(camera.view);
    const glm::vec3 eye{cameraToWorld[3]};
    const glm::vec3 forward = glm::normalize(glm::vec3(cameraToWorld * glm::vec4(0, 0, 1, 0)));
    // For a symmetric perspective these are the tangents of the half angles, so at distance d the
    // view reaches d * tanX to each side.
    const float tanX = 1.0f / camera.projection[0][0];
    const float tanY = 1.0f / camera.projection[1][1];
    const float reach = sun.shadowDistance;
    // Bounding sphere of the view frustum cut at the shadow distance.
    const glm::vec3 centre = eye + forward * (reach * 0.5f);
    // Distance from the centre to a far corner of the cut view: with reach 10 and both tangents 1,
    // sqrt(25 + 200) = 15.
    const float radius = std::sqrt(reach * reach * 0.25f + reach * reach * (tanX * tanX + tanY * tanY));

    const glm::vec3 direction = glm::normalize(sun.direction);
    // lookAtLH crosses up with the view direction, which collapses when the sun shines almost
    // straight along y.
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye stands back so that the sphere fills depths kCasterReach to 2 * radius +
    // kCasterReach, with the casters' space in front of it.
    glm::mat4 view = glm::lookAtLH(centre - direction * (radius + kCasterReach), centre, up);
    // Snap the centre to the texel grid in light space.
    const float texel = 2.0f * radius / static_cast<float>(mapSize);
    const glm::vec4 origin = view * glm::vec4(centre, 1.0f);
    const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
    view = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * view;
    const glm::mat4 projection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterReach);
    return projection * view;
}

ShadowMap::ShadowMap(int size) : size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups now return the result of a depth comparison, not the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::BeginPass(bool clear) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    if (clear) {
        // glClear obeys the depth mask; left off by earlier drawing, it would keep the old depths.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

void ShadowMap::CopyFrom(const ShadowMap& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, other.size_, other.size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine::gfx
