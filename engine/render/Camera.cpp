/*
 * Converts points between world, viewport and screen space for a perspective camera and picks the
 * main one. World to screen runs through the view and projection matrices, while the way back is
 * worked out from the field of view, aspect and depth. Both directions must therefore use the same
 * field of view limits, or a round trip would drift. A camera is in the engine's registry only
 * while enabled, and main() searches that list in order.
 */
#include "engine/render/Camera.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraRegistry.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

Camera* Camera::main() {
    const auto& cams = Engine::current().Service<CameraRegistry>().cameras();
    for (Camera* c : cams)
        if (c->isActiveAndEnabled() && c->gameObject()->tag == "MainCamera")
            return c;
    for (Camera* c : cams)
        if (c->isActiveAndEnabled())
            return c;
    return nullptr;
}

// At least one pixel, so that aspect() and ScreenToViewportPoint never divide by zero when the
// window or viewport is empty.
float Camera::pixelWidth() const {
    return std::max(1.0f, viewportRect.z * static_cast<float>(Screen::width()));
}
float Camera::pixelHeight() const {
    return std::max(1.0f, viewportRect.w * static_cast<float>(Screen::height()));
}
float Camera::aspect() const {
    return pixelWidth() / pixelHeight();
}

Mat4 Camera::projectionMatrix() const {
    // At 0 or 180 degrees the perspective scale degenerates; ViewportToWorldPoint repeats this
    // clamp and must stay in step.
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::worldToCameraMatrix() const {
    // The pose takes only position and rotation, so scaling the camera's object does not distort
    // the view.
    const Mat4 pose =
        glm::translate(Mat4(1), transform()->position()) * glm::mat4_cast(transform()->rotation());
    return glm::inverse(pose);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
    const Vec4 clip = projectionMatrix() * view;
    // clip.w is zero for a point level with the camera, and the tiny substitute avoids dividing by
    // zero. The returned z is the view depth, negative behind the camera.
    const float w = std::abs(clip.w) < 1e-9f ? 1e-9f : clip.w;
    return Vec3((clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z);
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    return Vec3(viewportRect.x * static_cast<float>(Screen::width()) + v.x * pixelWidth(),
                viewportRect.y * static_cast<float>(Screen::height()) + v.y * pixelHeight(), v.z);
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    return Vec3((s.x - viewportRect.x * static_cast<float>(Screen::width())) / pixelWidth(),
                (s.y - viewportRect.y * static_cast<float>(Screen::height())) / pixelHeight(), s.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    const float tanHalf = std::tan(glm::radians(fov) * 0.5f);
    // Undoes the projection at depth v.z: with a 60 degree view, v.y = 1 and v.z = 10 give y =
    // 0.577 * 10 = 5.77 above the axis.
    const Vec3 view((v.x * 2 - 1) * tanHalf * aspect() * v.z, (v.y * 2 - 1) * tanHalf * v.z, v.z);
    return transform()->position() + transform()->rotation() * view;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vec2& v) const {
    const Vec3 nearPoint = ViewportToWorldPoint(Vec3(v, nearClipPlane));
    // A second point one unit deeper on the same line of sight gives the direction, so the ray
    // starts on the near plane and not at the camera.
    const Vec3 farPoint = ViewportToWorldPoint(Vec3(v, nearClipPlane + 1));
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vec2& s) const {
    const Vec3 v = ScreenToViewportPoint(Vec3(s, 0));
    return ViewportPointToRay(Vec2(v));
}

void Camera::OnEnable() {
    Engine::current().Service<CameraRegistry>().Add(this);
}
void Camera::OnDisable() {
    Engine::current().Service<CameraRegistry>().Remove(this);
}

void Camera::Reflect(FieldVisitor& v) {
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("backgroundColor", backgroundColor);
    v.Field("depth", depth);
    v.Field("viewportRect", viewportRect);
}

} // namespace engine
