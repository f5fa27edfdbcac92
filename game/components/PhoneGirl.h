#pragma once

#include "game/components/Character.h"

// The girl on the phone: a tap only updates her hint eligibility and reports Action; her first
// interaction is played by her animation.
class PhoneGirl : public Character {
public:
    engine::Ref<engine::GameObject> phoneCamCanvas;
    engine::Ref<engine::Animator> phoneCam;

    void Init() override;
    void Interact() override;
    // Shows the phone camera's picture, speaks after 5.25 s and hides the picture after 9.05 s.
    // Her animation calls it through its event "PlayFirstInteraction".
    void PlayFirstInteraction();
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PhoneGirl"; }
};
