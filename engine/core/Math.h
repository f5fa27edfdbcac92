#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Left-handed, Y up, Z forward.  Euler angles are degrees applied Z first, then X, then Y,
// the convention content authors of this kind of engine expect.
Quat QuatFromEuler(const Vec3& degrees);
Vec3 EulerFromQuat(const Quat& q); // each component in [0, 360)
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose forward (0, 0, 1) points along forward, with up as close to up as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
float Angle(const Quat& a, const Quat& b); // degrees
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);
float MoveTowards(float from, float to, float maxDelta);
float DeltaAngle(float fromDegrees, float toDegrees); // shortest signed difference in (-180, 180]
float Repeat(float t, float length);
float Clamp01(float v);
float InverseLerp(float a, float b, float v);
bool Approximately(float a, float b);

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};

} // namespace engine
