/*
 * A successful Give() in state 0 ends the tap; otherwise Character::Interact handles it.
 */
#include "game/components/Guard.h"

void Guard::Interact() {
    if (state == 0 && Give())
        return;
    Character::Interact();
}
