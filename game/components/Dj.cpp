/*
 * Hands the mixer over on a tap in state 0, then passes every tap on to the base character.
 */
#include "game/components/Dj.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/tween/Tween.h"
#include "game/core/GameServices.h"
#include "game/core/ILevel.h"

void Dj::Interact() {
    // The mixer's own isEnabled is the guard: while it is set, a tap skips the turn and the hints.
    if (state == 0 && mixerTouch && !mixerTouch->isEnabled) {
        if (engine::Animator* figure = animator())
            figure->SetBool("play", false);
        mixerTouch->Enable(true, true);
        engine::Tween::RotateLocalEuler(transform(), {0, -90, 0}, 0.3f).SetEase(engine::Ease::OutCubic);
        // A part the scene leaves unset is skipped.
        for (const auto& part : {mixerTouch, leftScratcher, rightScratcher})
            if (part)
                if (ILevel* level = Services().level.get())
                    level->EnableHint(part.get(), true);
    }
    Character::Interact();
}

void Dj::Reflect(engine::FieldVisitor& v) {
    Character::Reflect(v);
    v.Field("mixerTouch", mixerTouch);
    v.Field("leftScratcher", leftScratcher);
    v.Field("rightScratcher", rightScratcher);
}
