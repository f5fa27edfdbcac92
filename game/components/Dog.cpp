#include "game/components/Dog.h"

void Dog::Interact() {
    if (state == 0 && Give()) {
        SetState(1);
        PlaySound("dogbark", 0.3f, false);
        Enable(false, true);
        return;
    }
    Character::Interact();
}
