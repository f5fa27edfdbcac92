#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

// The pile of metal plates with the diving helmet beneath: the plates come off from the top
// (plate 3) down, each one freeing the next, and the last one frees the helmet.  Taking the
// helmet takes its oxygen tank along.
class HelmetView : public View {
public:
    static constexpr const char* PLATE_1_ID = "plate001";
    static constexpr const char* PLATE_2_ID = "plate002";
    static constexpr const char* PLATE_3_ID = "plate003";
    static constexpr const char* HELMET_ID = "helmet";

    engine::Ref<BaseComponent> plate1;
    engine::Ref<BaseComponent> plate2;
    engine::Ref<BaseComponent> helmet;
    engine::Ref<engine::GameObject> oxygenTank;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "HelmetView"; }
};
