#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

// What a ray met: the collider, where, the surface normal there and how far along the ray.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;

    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace engine
