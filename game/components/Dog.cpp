/*
 * Give without an argument keeps the item already set as wanted; success in state 0 moves to state
 * 1, barks and disables the dog.
 */
#include "game/components/Dog.h"

#include "game/components/GameSound.h"

void Dog::Interact() {
    if (state == 0 && Give()) {
        SetState(1);
        PlayGameSound("dogbark", 0.3f, false);
        Enable(false, true);
        return;
    }
    Character::Interact();
}
