/*
 * Runs the bed's chain of finds. Update polls how far the blanket slider is drawn and shows or
 * hides the first pillow by it, while tapped components come in as Action events that enable the
 * next item and light its hint. Two flags link the paths: one ends the polling of the first
 * pillow, the other keeps Open from hinting at a target already used.
 */
#include "game/levels/level05/BedView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/components/Slider.h"
#include "game/world/Level.h"

#include <glm/common.hpp>

void BedView::Hint(BaseComponent* component, bool on) {
    if (Level* owner = level.get(); owner && component)
        owner->EnableHint(component, on);
}

void BedView::Open() {
    View::Open();
    if (!paintingTargetTapped_)
        Hint(paintingViewTarget.get(), true);
}

void BedView::Close() {
    View::Close();
    Hint(paintingViewTarget.get(), false);
}

void BedView::Update() {
    Slider* slider = blanketSlider.get();
    if (!slider)
        return;
    const float drawn = slider->progress;
    // Until the first pillow is tapped, it and the rope's hint follow the blanket both ways: drawn
    // to 0.3 they show, pushed back to 0.1 they go.
    if (!firstPillowTapped_) {
        const bool shown = drawn >= BLANKET_SHOWS;
        if (BaseComponent* pillow = pillow1.get(); pillow && pillow->isEnabled != shown)
            pillow->Enable(shown, true);
        Hint(rope.get(), shown);
    }
    if (!slider->isEnabled)
        return;
    if (drawn >= BLANKET_SHOWS)
        Hint(slider, false);
    // Halfway drawn gives a y scale of about 0.043, midway between the two limits.
    const float thickness = glm::mix(BLANKET_FULL_SCALE, BLANKET_DRAWN_SCALE, drawn);
    for (engine::Transform* cover : {blanket ? blanket->transform() : nullptr, slider->transform()})
        if (cover) {
            engine::Vec3 scale = cover->localScale();
            scale.y = thickness;
            cover->SetLocalScale(scale);
        }
}

void BedView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                    const ComponentEventValue& value) {
    View::ReceiveComponentEvent(component, evt, value);
    if (!component || evt != BaseComponent::ComponentEventType::Action)
        return;
    const std::string& from = component->componentId;
    if (from == PILLOW1) {
        firstPillowTapped_ = true;
        if (BaseComponent* next = pillow2.get()) {
            next->Enable(true, true);
            Hint(next, true);
        }
    } else if (from == PILLOW2) {
        if (BaseComponent* memory = glimpse.get()) {
            memory->Enable(true, true);
            Hint(memory, true);
        }
    } else if (from == ROPE) {
        // Disabling the slider also makes Update return early, so the blanket keeps the thickness
        // it had when the rope was tapped.
        if (Slider* slider = blanketSlider.get())
            slider->Enable(false, true);
    } else if (from == PAINTING_VIEW_TARGET) {
        paintingTargetTapped_ = true;
    }
}

void BedView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("paintingViewTarget", paintingViewTarget);
    v.Field("blanket", blanket);
    v.Field("blanketSlider", blanketSlider);
    v.Field("rope", rope);
    v.Field("pillow1", pillow1);
    v.Field("pillow2", pillow2);
    v.Field("glimpse", glimpse);
}
