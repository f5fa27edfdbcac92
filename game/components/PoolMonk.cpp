/*
 * Giving the robe in state 0 shows it above its resting place and lets it fall; the crystal is
 * revealed when the fall ends.
 */
#include "game/components/PoolMonk.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"

namespace {
constexpr float ROBE_LIFT = 0.5f;
constexpr float ROBE_FALL_TIME = 0.6f;
} // namespace

void PoolMonk::Interact() {
    // Give is tried only in state 0; a failed try falls back to the base behaviour.
    if (state != 0 || !Give("MonkRobe07")) {
        Character::Interact();
        return;
    }
    SetState(1);
    Say();
    if (engine::GameObject* cloth = robe.get()) {
        cloth->SetActive(true);
        engine::Transform* t = cloth->transform();
        // The scene position is read before the lift, because it is where the fall must end.
        const engine::Vec3 rest = t->position();
        t->SetPosition(rest + engine::Vec3(0, ROBE_LIFT, 0));
        engine::Tween::Move(t, rest, ROBE_FALL_TIME)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([crystal = blueCrystal] {
                PlayGameSound("Fabric", 0.7f, false);
                Reveal(crystal.get(), false);
            });
    }
    // Set at once, without waiting for the 0.6 second fall.
    SetState(2);
}

void PoolMonk::Reflect(engine::FieldVisitor& v) {
    Character::Reflect(v);
    v.Field("robe", robe);
    v.Field("blueCrystal", blueCrystal);
}
