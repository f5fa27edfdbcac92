/*
 * Turns a link given in its object's own space into the world-space link that NavSurface collects,
 * and exposes its fields to a visitor.
 */
#include "engine/nav/scene/NavLink.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace engine {

// Only the end points go through the transform; the radius is passed on as it is, unaffected by
// the object's scale.
NavOffMeshLink NavLink::InWorld() const {
    return {transform()->TransformPoint(start), transform()->TransformPoint(end), radius, bidirectional,
            area};
}

void NavLink::Reflect(FieldVisitor& v) {
    v.Field("start", start);
    v.Field("end", end);
    v.Field("radius", radius);
    v.Field("bidirectional", bidirectional);
    v.Field("area", area);
}

} // namespace engine
