/*
 * Trades the phone for the vinyl in state 0, floating and enabling the record and disabling the
 * girl herself.
 */
#include "game/components/DressGirl.h"

#include "engine/assets/FieldVisitor.h"

void DressGirl::Interact() {
    if (state == 0 && Give("PhonePink10")) {
        SetState(1);
        Float(vinyl.get());
        if (vinyl)
            vinyl->Enable(true, true);
        Enable(false, true);
        Say();
        SetState(2);
        return;
    }
    Character::Interact();
}

void DressGirl::Reflect(engine::FieldVisitor& v) {
    Character::Reflect(v);
    v.Field("vinyl", vinyl);
}
