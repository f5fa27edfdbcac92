#include "game/components/OldMonk.h"

#include "engine/assets/FieldVisitor.h"

void OldMonk::Interact() {
    // He takes the tea only once he has woken (state 1).
    if (state == 1 && Give("CupTea08")) {
        SetState(2);
        Reveal(hint.get());
        Say();
        Enable(false, true);
        return;
    }
    Character::Interact();
}

void OldMonk::Reflect(engine::FieldVisitor& v) {
    MonkCharacter::Reflect(v);
    v.Field("hint", hint);
}
