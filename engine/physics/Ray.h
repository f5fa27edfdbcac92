#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A half-line in world space.  The direction is kept at unit length so that distances along the
// ray are metres; a zero direction stays zero and such a ray hits nothing.
struct Ray {
    Ray() = default;
    Ray(const glm::vec3& rayOrigin, const glm::vec3& rayDirection)
        : origin(rayOrigin), direction(Normalized(rayDirection)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

private:
    static glm::vec3 Normalized(const glm::vec3& v) {
        const float length = glm::length(v);
        return length > 0.0f ? v / length : glm::vec3(0.0f);
    }
};

} // namespace engine
