/*
 * Turns animator events into sound. On waking, the component registers with the animator, and its
 * handler then plays the configured effect through Sounds; an empty id or a missing service makes
 * that a no-op.
 */
#include "game/audio/AnimationSound.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/audio/Sounds.h"

void AnimationSound::Awake() {
    if (auto* animator = gameObject()->GetComponentInParent<engine::Animator>())
        animator->RegisterEvent(this, kEventName, [this](const engine::AnimationEventArgs&) { PlaySound(); });
}

void AnimationSound::PlaySound() {
    // The animator may sit on a parent, so an event can arrive while this object itself is
    // inactive.
    if (!gameObject()->activeInHierarchy() || id.empty())
        return;
    if (Sounds* sounds = Sounds::instance.get())
        sounds->Play(id, volume, randomPitch, false);
}

void AnimationSound::Reflect(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("volume", volume);
    v.Field("randomPitch", randomPitch);
}
