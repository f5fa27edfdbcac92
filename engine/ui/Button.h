#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PassesDragsToParent.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// A clickable element.  It is clicked when the pointer is released over it after being pressed
// on it, while it is interactable (its own flag and every canvas group above it).  With a colour
// tint transition it tints its target graphic for the normal, pressed and disabled states.
class Button : public Behaviour, public PassesDragsToParent {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Vec4 normalColor{1, 1, 1, 1};
        Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
        Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f; // seconds from one tint to the next
        void Reflect(FieldVisitor& v);
    };
    UiEvent onClick;
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic; // a graphic on the same object when left empty

    const char* typeName() const override { return "Button"; }
    void Reflect(FieldVisitor& v) override;

    // Runs onClick as a click would, if the button is interactable.
    void Click();

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    bool receivesPointerEvents() const override { return true; }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Graphic* TintTarget() const;
    Vec4 StateTint() const;
    void ApplyTint(bool instant);

    bool pressed_ = false;
    Vec4 tintFrom_{1, 1, 1, 1};
    Vec4 tintTo_{1, 1, 1, 1};
    float tintElapsed_ = 0;
};

} // namespace engine
