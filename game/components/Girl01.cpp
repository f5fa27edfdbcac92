/*
 * A tap in state 0 that gives the bunny runs the whole trade; any other tap goes to
 * Character::Interact.
 */
#include "game/components/Girl01.h"

#include "engine/assets/FieldVisitor.h"

void Girl01::Interact() {
    // The state test comes first, so Give is not even tried in later states.
    if (state == 0 && Give("Bunny11")) {
        SetState(1);
        Enable(false, true);
        if (key)
            key->Enable(true, true);
        Float(key.get());
        Say();
        SetState(2);
        return;
    }
    Character::Interact();
}

void Girl01::Reflect(engine::FieldVisitor& v) {
    Character::Reflect(v);
    v.Field("key", key);
}
