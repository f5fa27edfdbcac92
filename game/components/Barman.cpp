/*
 * Tries the autograph hand-over only in state 0 or 3, then runs the usual Character interaction
 * whatever the outcome.
 */
#include "game/components/Barman.h"

#include "game/components/GameSound.h"

void Barman::Interact() {
    if ((state == 0 || state == 3) && Give("Autograph10")) {
        SetState(2);
        Say();
        PlayGameSound("Click", 1.0f, true);
    }
    Character::Interact();
}
