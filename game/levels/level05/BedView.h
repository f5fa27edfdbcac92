#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

class Slider;

// The bed: the blanket drawn back shows the rope and the first pillow; the pillows lifted in turn
// show a memory; the tap target by the headboard leads on to the painting.
class BedView : public View {
public:
    static constexpr float BLANKET_SHOWS = 0.2f;
    static constexpr float BLANKET_FULL_SCALE = 0.07283414f;
    static constexpr float BLANKET_DRAWN_SCALE = 0.0123139f;
    static constexpr const char* PILLOW1 = "pillow001";
    static constexpr const char* PILLOW2 = "pillow002";
    static constexpr const char* ROPE = "rope";
    static constexpr const char* PAINTING_VIEW_TARGET = "PaintingViewTarget";

    engine::Ref<BaseComponent> paintingViewTarget;
    engine::Ref<engine::GameObject> blanket;
    engine::Ref<Slider> blanketSlider;
    engine::Ref<BaseComponent> rope;
    engine::Ref<BaseComponent> pillow1;
    engine::Ref<BaseComponent> pillow2;
    engine::Ref<BaseComponent> glimpse;

    void Open() override;
    void Close() override;
    void Update() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "BedView"; }

private:
    void Hint(BaseComponent* component, bool on);

    bool paintingTargetTapped_ = false;
    bool firstPillowTapped_ = false;
};
