/*
 * A tap and the phone scene are separate paths here: Interact only refreshes the hint flag and
 * reports Action, while an animation event registered in Init starts the timed scene.
 */
#include "game/components/PhoneGirl.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float SPEAK_DELAY = 5.25f;
constexpr float HIDE_CANVAS_DELAY = 9.05f;
} // namespace

void PhoneGirl::Init() {
    Character::Init();
    // With no animator the event is not registered, and only a direct call can start the scene.
    if (engine::Animator* figure = animator())
        figure->RegisterEvent(this, "PlayFirstInteraction",
                              [this](const engine::AnimationEventArgs&) { PlayFirstInteraction(); });
}

void PhoneGirl::Interact() {
    hintEnabled = !gotItem && HasWantedItem();
    DispatchEvent(ComponentEventType::Action);
}

void PhoneGirl::PlayFirstInteraction() {
    if (phoneCamCanvas)
        phoneCamCanvas->SetActive(true);
    if (phoneCam)
        phoneCam->Play("PhoneCamWireFollow");
    // Both delays count from this call, so the picture goes 9.05 - 5.25 = 3.8 seconds after she
    // starts speaking.
    Invoke("Say", SPEAK_DELAY, [this] { Say(); });
    Invoke("HideCanvas", HIDE_CANVAS_DELAY, [this] {
        if (phoneCamCanvas)
            phoneCamCanvas->SetActive(false);
    });
}

void PhoneGirl::Reflect(engine::FieldVisitor& v) {
    Character::Reflect(v);
    v.Field("phoneCamCanvas", phoneCamCanvas);
    v.Field("phoneCam", phoneCam);
}
