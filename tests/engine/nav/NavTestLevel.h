#pragma once

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavShapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace engine::navtest {

constexpr float kFrame = 1.0f / 60.0f;

// A slab whose top face spans [x0, x1] x [z0, z1] at height y.
inline NavSourceMesh Slab(float x0, float z0, float x1, float z1, float y, int area) {
    const glm::vec3 centre((x0 + x1) * 0.5f, y - 0.1f, (z0 + z1) * 0.5f);
    return MakeNavBox({x1 - x0, 0.2f, z1 - z0}, glm::translate(glm::mat4(1.0f), centre), area);
}

// A 2 m tall block standing on the floor over [x0, x1] x [z0, z1].
inline NavSourceMesh Block(float x0, float z0, float x1, float z1) {
    const glm::vec3 centre((x0 + x1) * 0.5f, 1.0f, (z0 + z1) * 0.5f);
    return MakeNavBox({x1 - x0, 2.0f, z1 - z0}, glm::translate(glm::mat4(1.0f), centre), kNavNotWalkable);
}

// How far a point lies from the rectangle [x0, x1] x [z0, z1], ignoring height.
inline float DistanceToRect(const glm::vec3& p, float x0, float z0, float x1, float z1) {
    const float dx = std::max({x0 - p.x, 0.0f, p.x - x1});
    const float dz = std::max({z0 - p.z, 0.0f, p.z - z1});
    return std::hypot(dx, dz);
}

// Steps until done() holds or the time runs out; returns the seconds stepped.
template <class Done> float StepUntil(NavAgent& agent, Done done, float maxSeconds) {
    float t = 0.0f;
    while (t < maxSeconds && !done()) {
        agent.Step(kFrame);
        t += kFrame;
    }
    return t;
}

inline bool Arrived(const NavAgent& agent) {
    return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance &&
           agent.velocity() == glm::vec3(0.0f);
}

} // namespace engine::navtest
