/*
 * Puts a box into the shared NavWorld as not-walkable geometry and takes it out again, both under
 * the component's instance id.
 */
#include "engine/nav/scene/NavObstacle.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavShapes.h"
#include "engine/nav/scene/NavWorld.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void NavObstacle::OnEnable() {
    // The offset multiplies from the right, so center is rotated and scaled along with the object.
    const Mat4 toWorld = glm::translate(transform()->localToWorldMatrix(), center);
    NavWorld::current().SetObstacle(instanceId(), MakeNavBox(size, toWorld, kNavNotWalkable));
}

void NavObstacle::OnDisable() {
    NavWorld::current().RemoveObstacle(instanceId());
}

void NavObstacle::Reflect(FieldVisitor& v) {
    v.Field("center", center);
    v.Field("size", size);
}

} // namespace engine
