/*
 * Makes an object pop in, spin and bob through tweens. The spin and bob handles are kept so that a
 * new Activate replaces the running tweens, and the resting position is kept so that Deactivate
 * can put the object back.
 */
#include "game/components/Floatable.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"

namespace {
constexpr float HIDDEN_SCALE = 0.01f;
constexpr float SCALE_IN_TIME = 0.15f;
constexpr float PUNCH_START = 0.14f;
constexpr float PUNCH_TIME = 1.0f;
constexpr float SECONDS_PER_TURN = 2.0f;
constexpr float BOB_DEPTH = 0.15f;
constexpr float BOB_HALF_TIME = 1.0f;
} // namespace

void Floatable::Activate(float delay) {
    engine::Transform* t = transform();
    if (scaleOnShow) {
        PlayGameSound("whooshFast", 0.5f, true);
        // Full size has to be read before the shrink, as both scale tweens are built from it.
        const engine::Vec3 size = t->localScale();
        t->SetLocalScale(size * HIDDEN_SCALE);
        engine::GameObject* object = gameObject();
        engine::Tween::DelayedCall(object, delay, [object] { object->SetActive(true); });
        // With a delay of 0.5, growth runs from 0.5 to 0.65 s and the punch starts at 0.64 s, just
        // as full size is reached.
        engine::Tween::Scale(t, size, SCALE_IN_TIME).SetDelay(delay);
        // Towards twice its size and back.
        engine::Tween::PunchScale(t, size, PUNCH_TIME).SetDelay(delay + PUNCH_START);
    }
    if (rotate) {
        spin_.Kill();
        spin_ = engine::Tween::Spin(t, rotationAxis, SECONDS_PER_TURN);
    }
    // Activating again in mid-bob must not take the lowered height as the new rest position, or
    // the object would sink a little each time.
    if (!floating_)
        floatStart_ = t->localPosition();
    floating_ = true;
    bob_.Kill();
    // From a rest height of 1 it swings between 1 and 0.85, taking 2 seconds for a full cycle,
    // until killed.
    bob_ = engine::Tween::MoveLocalY(t, floatStart_.y - BOB_DEPTH, BOB_HALF_TIME)
               .SetLoops(-1, engine::LoopType::Yoyo);
}

void Floatable::Deactivate() {
    bob_.Kill();
    // Without an earlier Activate there is no stored position to return to.
    if (floating_)
        transform()->SetLocalPosition(floatStart_);
    floating_ = false;
}

void Floatable::Reflect(engine::FieldVisitor& v) {
    v.Field("scaleOnShow", scaleOnShow);
    v.Field("rotate", rotate);
    v.Field("rotationAxis", rotationAxis);
}
