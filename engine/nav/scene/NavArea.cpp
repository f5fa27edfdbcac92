/*
 * Hands the component's area index to a visitor under the name "area".
 */
#include "engine/nav/scene/NavArea.h"

#include "engine/assets/FieldVisitor.h"

namespace engine {

void NavArea::Reflect(FieldVisitor& v) {
    v.Field("area", area);
}

} // namespace engine
