/*
 * Taking the telescope in state 0 moves him to state 1 before Say, so the new line is spoken;
 * other taps get the base reaction.
 */
#include "game/components/Boy.h"

void Boy::Interact() {
    if (state == 0 && Give("Telescope02")) {
        SetState(1);
        Say();
        return;
    }
    Character::Interact();
}
