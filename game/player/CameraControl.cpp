/*
 * Turns a camera towards a point offset from the player, without moving it. Start snaps it to that
 * point one frame later, while LateUpdate eases the rotation. CameraAdd is independent and works
 * by a timed call.
 */
#include "game/player/CameraControl.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

bool CameraControl::Target(engine::Vec3& point) const {
    const engine::Transform* player = playerPosition.get();
    if (!moveCamera || !player)
        return false;
    point = player->position() + offset;
    return true;
}

void CameraControl::Start() {
    StartRoutine(FaceTargetNextFrame());
}

engine::Routine CameraControl::FaceTargetNextFrame() {
    co_await engine::NextFrame{};
    if (engine::Vec3 point; Target(point))
        transform()->LookAt(point);
}

void CameraControl::LateUpdate() {
    engine::Vec3 point;
    if (!Target(point))
        return;
    const engine::Vec3 towards = point - transform()->position();
    // With the camera on the point there is no direction, and normalizing a zero vector would give
    // NaN.
    if (glm::length(towards) < 1e-5f)
        return;
    // At 60 frames per second and smoothing 7 the factor is about 0.117; the clamp keeps a long
    // frame from turning past the target.
    const float factor = std::clamp(engine::Time::deltaTime() * smoothing, 0.0f, 1.0f);
    transform()->SetRotation(
        glm::slerp(transform()->rotation(), engine::LookRotation(glm::normalize(towards)), factor));
}

void CameraControl::Reflect(engine::FieldVisitor& v) {
    v.Field("moveCamera", moveCamera);
    v.Field("playerPosition", playerPosition);
    v.Field("offset", offset);
    v.Field("smoothing", smoothing);
}

void CameraAdd::Start() {
    Invoke("Deactivate", LIFETIME, [this] { gameObject()->SetActive(false); });
}
