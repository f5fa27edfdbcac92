#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

#include <vector>

class Slider;

// The roof door's pin lock, picked with the lockpick: five pins slide up and down between five
// notches and the lock opens when each stands at its notch of the code.
class RoofDoorLockView : public Puzzle {
public:
    // Pins are told from the view's other components by this part of their id.
    static constexpr const char* PIN_ID = "puzzleLockSlider";

    std::vector<engine::Ref<Slider>> pins;
    std::vector<int> combination{2, 3, 1, 2, 0};
    std::vector<int> pinStartPositions{0, 1, 0, 4, 1};

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void SkipPuzzle() override;
    bool IsOpen() const;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "RoofDoorLockView"; }

private:
    // Stands the pin at a notch at once.
    static void PlacePin(Slider& pin, int notch);
    void CheckLock();
};
