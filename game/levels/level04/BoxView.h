#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

#include <vector>

// The red box with the wooden bar across its lid: taking the bar lets the lid spring up a
// little, and a tap on the lid opens it on what lies inside.
class BoxView : public View {
public:
    static constexpr float LID_SPRING = 8;
    static constexpr float LID_SPRING_TIME = 0.5f;
    static constexpr float LID_OPEN = 82;
    static constexpr float LID_OPEN_TIME = 2;

    engine::Ref<engine::GameObject> redBoxTop;
    engine::Ref<BaseComponent> openRedBox;
    std::vector<engine::Ref<BaseComponent>> boxItems;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "BoxView"; }

private:
    void TurnLid(float degrees, float time, std::function<void()> done);
};
