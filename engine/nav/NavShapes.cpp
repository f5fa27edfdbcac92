#include "engine/nav/NavShapes.h"

namespace engine {

NavSourceMesh MakeNavBox(const glm::vec3& size, const glm::mat4& toWorld, int area) {
    const glm::vec3 h = size * 0.5f;
    NavSourceMesh box;
    box.area = area;
    for (int i = 0; i < 8; ++i)
        box.vertices.emplace_back((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    // Two triangles per face; walkability does not depend on the winding.
    box.indices = {2, 3, 7, 2, 7, 6,  // top (+y)
                   0, 5, 1, 0, 4, 5,  // bottom (-y)
                   0, 2, 6, 0, 6, 4,  // -x
                   1, 7, 3, 1, 5, 7,  // +x
                   0, 3, 2, 0, 1, 3,  // -z
                   4, 6, 7, 4, 7, 5}; // +z
    return TransformNavSource(std::move(box), toWorld);
}

NavSourceMesh TransformNavSource(NavSourceMesh source, const glm::mat4& toWorld) {
    for (glm::vec3& v : source.vertices)
        v = glm::vec3(toWorld * glm::vec4(v, 1.0f));
    return source;
}

} // namespace engine
