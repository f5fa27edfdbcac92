/*
 * Adds the button's digit to the fields a touchable reflects.
 */
#include "game/components/HeliNumberButton.h"

#include "engine/assets/FieldVisitor.h"

void HeliNumberButton::Reflect(engine::FieldVisitor& v) {
    Touchable::Reflect(v);
    v.Field("number", number);
}
