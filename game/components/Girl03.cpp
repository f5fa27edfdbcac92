#include "game/components/Girl03.h"

#include "engine/assets/FieldVisitor.h"

void Girl03::Interact() {
    if (state == 0 && Give("Diary11")) {
        SetState(1);
        Say();
        SetState(2);
        // She has read the diary; now she asks for the hint card.
        gotItem = false;
        itemToGive = "Hint11";
        return;
    }
    if (state == 2 && Give("Hint11")) {
        Float(hint.get());
        if (hint)
            hint->Enable(true, true);
        Enable(false, true);
        SetState(3);
    }
    Character::Interact();
}

void Girl03::Reflect(engine::FieldVisitor& v) {
    Character::Reflect(v);
    v.Field("hint", hint);
}
