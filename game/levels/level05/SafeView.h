#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"
#include "game/puzzles/DialCode.h"

#include <vector>

class LockPin;
class Rotator;

// The safe's dial above a row of pins: turned left to pin 1, then right to pin 17, it opens.
// Going past a target, or back past the one before, spins the dial home and pops every pin.
class SafeView : public Puzzle {
public:
    static constexpr const char* WHEEL = "safePuzzleRotator";
    static constexpr int PINS = 19;
    static constexpr float RESET_TIME = 0.6f;

    std::vector<engine::Ref<LockPin>> pins;
    engine::Ref<Rotator> wheel;
    float anglePerPin = 20;
    std::vector<int> combination{1, 17};

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void SkipPuzzle() override;
    void EnableWheel();
    // Reads the dial at angle a, pushing the pins it has passed and judging the code.
    void FollowDial(float angle);

    int currentPin() const { return code_.currentPin(); }
    std::size_t currentCombination() const { return code_.targetIndex(); }
    bool resetting() const { return resetting_; }

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "SafeView"; }

private:
    void PushPinsTo(int pin);
    void ResetSafe();

    DialCode code_{{1, 17}};
    bool resetting_ = false;
};
