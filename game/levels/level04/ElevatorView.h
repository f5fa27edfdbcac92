#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

class Slider;

// The cabin's shutter door: three steel slats that telescope into each other.  The player drags
// the top one down to its stop; the slats below are pushed and pulled along within their play,
// and with the door open the fuse panel inside can be reached.
class ElevatorView : public Puzzle {
public:
    static constexpr const char* SLIDER_ID = "elevatorSlider001";
    static constexpr int OPEN_NOTCH = 1;

    engine::Ref<Slider> metalSlider;
    engine::Ref<engine::GameObject> metalSlider2;
    engine::Ref<engine::GameObject> metalSlider3;
    engine::Ref<BaseComponent> electricPuzzle;
    // How far below the first slat the second and third may be: the longest and shortest gap.
    float slider2distance = 1.83f;
    float slider2distance2 = 1.74f;
    float slider3distance = 1.96f;
    float slider3distance2 = 1.755f;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void SkipPuzzle() override;
    void LateUpdate() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ElevatorView"; }

private:
    void Opened();
};
