#include "game/components/Barman.h"

void Barman::Interact() {
    if ((state == 0 || state == 3) && Give("Autograph10")) {
        SetState(2);
        Say();
        PlaySound("Click", 1.0f, true);
    }
    Character::Interact();
}
