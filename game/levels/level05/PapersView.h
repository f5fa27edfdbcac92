#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

class Slider;

// Two sheets on the desk, the lower one with the safe's code: the top sheet slid off frees the
// second, which slid aside shows the code.
class PapersView : public View {
public:
    static constexpr const char* PAPER1 = "paper001";
    static constexpr const char* PAPER2 = "paper002";

    engine::Ref<Slider> paper1;
    engine::Ref<Slider> paper2;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PapersView"; }
};
