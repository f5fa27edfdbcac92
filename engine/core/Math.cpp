/*
 * Rotation, angle and interpolation helpers on top of glm. Degrees go in and come out, with
 * radians used only inside, and near-zero lengths or angles are caught before they become
 * divisors.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat AngleAxis(float degrees, const Vec3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-8f)
        return Quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat QuatFromEuler(const Vec3& d) {
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

// floor rounds down, so negatives wrap upwards: Repeat(-30, 360) gives 330. The clamp absorbs
// rounding error at the ends.
float Repeat(float t, float length) {
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

Vec3 EulerFromQuat(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Rotation matrix of Ry * Rx * Rz; read the angles back from its entries.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Past about 89.7 degrees of pitch, the entries used here shrink towards zero and their ratio
    // turns to noise.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole yaw/roll into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return Vec3(Repeat(glm::degrees(x), 360.0f), Repeat(glm::degrees(y), 360.0f),
                Repeat(glm::degrees(z), 360.0f));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-8f)
        return Quat(1, 0, 0, 0);
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // up is parallel to forward, so the cross product has no direction; pick an axis that isn't.
    if (glm::length(r) < 1e-6f)
        r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence abs; min keeps rounding from pushing acos out of its
    // domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle < 1e-4f)
        return to;
    // With 90 degrees to go and a limit of 30, this moves a third of the way.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    const Vec3 d = to - from;
    const float dist = glm::length(d);
    if (dist <= maxDistance || dist < 1e-9f)
        return to;
    return from + d / dist * maxDistance;
}

float MoveTowards(float from, float to, float maxDelta) {
    if (std::abs(to - from) <= maxDelta)
        return to;
    return from + (to > from ? maxDelta : -maxDelta);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 gives 340, which becomes -20.
    float d = Repeat(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    return d;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

bool Approximately(float a, float b) {
    // The fixed 1e-5 applies up to magnitude 10; at 1000 the tolerance is 0.001.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-5f);
}

} // namespace engine
