#pragma once

#include "engine/core/Behaviour.h"

#include <string>

// Lets an animation play an effect: the clip's "PlaySound" events on the animator of this object
// (or of a parent) play the sound with this component's settings.
class AnimationSound : public engine::Behaviour {
public:
    std::string id;
    float volume = 1;
    bool randomPitch = false;
    // The animation event name this component answers.
    static constexpr const char* kEventName = "PlaySound";

    void PlaySound();
    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "AnimationSound"; }
};
