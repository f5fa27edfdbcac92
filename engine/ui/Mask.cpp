/*
 * Hands the one field a mask adds to a FieldVisitor.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/FieldVisitor.h"

namespace engine {

void Mask::Reflect(FieldVisitor& v) {
    v.Field("showMaskGraphic", showMaskGraphic);
}

} // namespace engine
