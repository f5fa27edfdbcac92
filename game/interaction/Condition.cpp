/*
 * Hands a condition's three fields to the visitor under their stored names.
 */
#include "game/interaction/Condition.h"

#include "engine/assets/FieldVisitor.h"

void Condition::Reflect(engine::FieldVisitor& v) {
    v.Field("description", description);
    v.Field("satisfied", satisfied);
    v.Field("hash", hash);
}
