/*
 * Blinks through a chain of delayed calls: each toggle flips the object's active state and
 * schedules the next. Activate resets the counters and starts the chain, and Stop breaks it by
 * cancelling the pending call by name.
 */
#include "game/hints/Blinkable.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/audio/Sounds.h"

namespace {
constexpr const char* kToggleCall = "Blink";
}

void Blinkable::Activate(float delay, bool loopForever, float length, int repeat) {
    CancelInvoke(kToggleCall);
    blinkTimes = 0;
    blinkMax = repeat;
    blinkLength = length;
    loop = loopForever;
    Invoke(kToggleCall, delay, [this] { Toggle(); });
}

void Blinkable::Stop() {
    CancelInvoke(kToggleCall);
}

void Blinkable::Toggle() {
    engine::GameObject* object = gameObject();
    object->SetActive(!object->activeSelf());
    if (object->activeSelf() && !soundId.empty() && Sounds::instance)
        Sounds::instance->Play(soundId, SOUND_VOLUME, false);
    ++blinkTimes;
    // With blinkMax 2, toggles 1 and 2 each schedule another, and toggle 3 ends the chain.
    if (loop || blinkMax >= blinkTimes)
        Invoke(kToggleCall, blinkLength, [this] { Toggle(); });
}

void Blinkable::Reflect(engine::FieldVisitor& v) {
    v.Field("loop", loop);
    v.Field("blinkMax", blinkMax);
    v.Field("blinkLength", blinkLength);
    v.Field("soundId", soundId);
}
