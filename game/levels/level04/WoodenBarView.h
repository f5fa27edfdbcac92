#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

// The gap between the roof and the chimney: the wooden bar laid across it drops into place.
class WoodenBarView : public View {
public:
    static constexpr float DROP_HEIGHT = 0.2f;
    static constexpr float DROP_TIME = 0.7f;

    engine::Ref<engine::GameObject> planksObj;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "WoodenBarView"; }
};
