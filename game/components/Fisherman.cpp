#include "game/components/Fisherman.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"

void Fisherman::Interact() {
    if (engine::Animator* figure = animator())
        figure->SetBool("interacting", true);
    if (state == 0 && Give()) {
        SetState(1);
        // The key he brings out is there to be taken: shown and tappable at once.
        Reveal(key.get(), true);
        Say();
        SetState(2);
        DispatchEvent(ComponentEventType::Action);
        return;
    }
    Character::Interact();
}

void Fisherman::Reflect(engine::FieldVisitor& v) {
    Character::Reflect(v);
    v.Field("key", key);
}
