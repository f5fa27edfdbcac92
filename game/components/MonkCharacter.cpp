/*
 * Each enabling derives isAwake afresh from the story state and hands it to the animator.
 */
#include "game/components/MonkCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"

void MonkCharacter::OnEnable() {
    isAwake = state > 0;
    if (engine::Animator* figure = animator()) {
        // Monks side by side must not breathe in step.
        figure->SetFloat("animOffset", animOffset);
        // Only true is written; in state 0 the animator's own value is left alone.
        if (isAwake)
            figure->SetBool("isAwake", true);
    }
}

void MonkCharacter::Reflect(engine::FieldVisitor& v) {
    Character::Reflect(v);
    v.Field("animOffset", animOffset);
}
