/*
 * Handles the one exchange in which she takes the umbrella, and leaves every other interaction to
 * Character. A successful Give moves her to state 1 and slides the umbrella into place; when the
 * tween ends she reveals the hair stick, speaks and is disabled.
 */
#include "game/components/UmbrellaGirl.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"

namespace {
const engine::Vec3 UMBRELLA_IN_HAND{14.63019f, 93.65234f, -19.07175f};
}

void UmbrellaGirl::Interact() {
    // Give is tried only in state 0, because the test stops at the first true part.
    if (state != 0 || !Give("Umbrella04")) {
        Character::Interact();
        return;
    }
    // Set before the tween starts, so another tap during its 0.6 seconds takes the Character path
    // instead of giving the umbrella again.
    SetState(1);
    // The tween belongs to the umbrella, which may outlive her.
    auto opened = [self = engine::Ref<UmbrellaGirl>(this)] {
        if (!self)
            return;
        PlayGameSound("stoneImpact", 1.0f, false);
        Reveal(self->hairStick.get());
        self->Say();
        self->Enable(false, true);
    };
    engine::GameObject* held = umbrella.get();
    if (!held) {
        // With no umbrella object to animate, the ending runs at once, so the hair stick still
        // appears.
        opened();
        return;
    }
    held->SetActive(true);
    engine::Tween::MoveLocal(held->transform(), UMBRELLA_IN_HAND, 0.6f)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete(opened);
}

void UmbrellaGirl::Reflect(engine::FieldVisitor& v) {
    Character::Reflect(v);
    v.Field("umbrella", umbrella);
    v.Field("hairStick", hairStick);
}
