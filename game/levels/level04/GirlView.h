#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

class Character;

// The girl under her umbrella: once her hair stick has been picked up she talks again, with
// her last line.
class GirlView : public View {
public:
    static constexpr const char* HAIR_STICK_ID = "hairStick";
    static constexpr int AFTER_THE_TRADE = 2;

    engine::Ref<Character> girl;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "GirlView"; }
};
