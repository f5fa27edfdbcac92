#pragma once

#include "engine/core/Behaviour.h"

#include <string>

// Switches its object on and off at a fixed rhythm, a given number of times or until stopped,
// optionally with a sound each time it comes on (lamps of levels and puzzles).  The toggles are
// delayed calls, so they keep coming while the object is off.
class Blinkable : public engine::Behaviour {
public:
    static constexpr float SOUND_VOLUME = 0.4f;

    int blinkTimes = 0;
    bool loop = false;
    int blinkMax = 0;
    float blinkLength = 0.3f;
    std::string soundId;

    // Without loopForever there are repeat + 1 toggles, length apart, the first after delay.
    // A new activation replaces the one under way.
    void Activate(float delay, bool loopForever, float length, int repeat);
    // The object keeps its present on/off state.
    void Stop();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Blinkable"; }

private:
    void Toggle();
};
