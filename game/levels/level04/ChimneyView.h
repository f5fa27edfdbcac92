#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

class Slider;

// The chimney's little iron door is held by two bolts: with both drawn past their marks at the
// same time the door slides aside, taking the bolts with it, and shows the pliers and a memory.
class ChimneyView : public Puzzle {
public:
    static constexpr const char* SLIDER1_ID = "chimneySlider001";
    static constexpr const char* SLIDER2_ID = "chimneySlider002";
    static constexpr float CHIMNEY1_THRESHHOLD = 0.65f;
    static constexpr float CHIMNEY2_THRESHHOLD = 0.8f;
    static constexpr float DOOR_OPEN_Z = 1.032f;
    static constexpr float DOOR_DELAY = 0.3f;
    static constexpr float DOOR_TIME = 0.4f;

    engine::Ref<Slider> slider1;
    engine::Ref<Slider> slider2;
    engine::Ref<engine::GameObject> chimneyDoor;
    engine::Ref<BaseComponent> glimpse;
    engine::Ref<BaseComponent> pliers;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void SkipPuzzle() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ChimneyView"; }

private:
    void SlideDoor();
    void DoorSlid();

    bool sliding_ = false;
};
