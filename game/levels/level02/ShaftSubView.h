#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

// The close-up of the hatch's cap, where the gem goes: set in, it drops home with a knock.
class ShaftSubView : public View {
public:
    static constexpr const char* GEM_TARGET_ID = "hatchCap";

    // The gem as it sits in the cap.
    engine::Ref<engine::GameObject> gem;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ShaftSubView"; }
};
