#include "game/components/Fatman.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"

namespace {
constexpr float COUNTER_HEIGHT = 0.991338f;
}

void Fatman::Interact() {
    // The state is tested first, so Give cannot take an item again after state 0.
    if (state != 0 || !Give("NachosCup10")) {
        Character::Interact();
        return;
    }
    SetState(1);
    if (cupsTouch)
        cupsTouch->Enable(true, true);
    if (engine::GameObject* cup = nachosUsed.get()) {
        cup->SetActive(true);
        // The delay and the move add up, so the impact sound comes about 1 second after the give.
        engine::Tween::MoveLocalY(cup->transform(), COUNTER_HEIGHT, 0.7f)
            .SetDelay(0.3f)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([] { PlayGameSound("stoneImpact", 0.5f, true); });
    }
    Say();
    Enable(false, true);
}

void Fatman::Reflect(engine::FieldVisitor& v) {
    Character::Reflect(v);
    v.Field("cupsTouch", cupsTouch);
    v.Field("nachosUsed", nachosUsed);
}
