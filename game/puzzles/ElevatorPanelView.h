#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

#include <vector>

namespace engine {
class Animator;
}

// An elevator's button panel: each of its three buttons plays its own press on the animator of
// the same place in anims.
class ElevatorPanelView : public View {
public:
    static constexpr const char* BUTTON_IDS[] = {"button1", "button2", "button3"};
    static constexpr const char* PRESS_STATES[] = {"ButtonClick", "ButtonClick_01", "ButtonClick_02"};
    static constexpr float PRESS_FADE = 0.001f;

    std::vector<engine::Ref<engine::Animator>> anims;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ElevatorPanelView"; }
};
