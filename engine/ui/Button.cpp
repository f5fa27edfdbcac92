/*
 * Turns pointer events into clicks and fades the tint of one graphic. Pointer down and up flip the
 * pressed flag and restart the fade through ApplyTint, while Update advances the fade and catches
 * state changes that come without an event. The fade lives in tintFrom_, tintTo_ and tintElapsed_,
 * which ApplyTint resets together.
 */
#include "engine/ui/Button.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Button::ColorBlock::Reflect(FieldVisitor& v) {
    v.Field("normalColor", normalColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
    v.Field("colorMultiplier", colorMultiplier);
    v.Field("fadeDuration", fadeDuration);
}

void Button::Reflect(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("transition", transition, {"None", "ColorTint"});
    v.Struct("colors", colors);
    v.Field("targetGraphic", targetGraphic);
}

void Button::Click() {
    if (IsInteractable())
        onClick.Invoke();
}

bool Button::IsInteractable() const {
    return interactable && gameObject() && CanvasGroupsAllowInteraction(*gameObject());
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    ApplyTint(false);
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint(false);
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::OnEnable() {
    ApplyTint(true);
}

// Drops the press and gives back a white tint, so the graphic shows its own color while the button
// is off.
void Button::OnDisable() {
    pressed_ = false;
    if (Graphic* g = TintTarget())
        g->SetTint(Vec4(1));
}

void Button::Update() {
    // Follows interactable changes made by game code, and runs the fade.
    if (StateTint() != tintTo_)
        ApplyTint(false);
    // A fadeDuration of 0 also returns here, so the division below never sees zero.
    if (transition != Transition::ColorTint || tintElapsed_ >= colors.fadeDuration)
        return;
    Graphic* g = TintTarget();
    if (!g)
        return;
    tintElapsed_ += Time::deltaTime();
    // The last step may overshoot: 0.11 s of a 0.1 s fade is held at 1 by the min.
    g->SetTint(glm::mix(tintFrom_, tintTo_, std::min(1.f, tintElapsed_ / colors.fadeDuration)));
}

Graphic* Button::TintTarget() const {
    if (Graphic* g = targetGraphic.get())
        return g;
    const RectTransform* r = RectTransform::From(transform());
    if (!r)
        return nullptr;
    const auto& graphics = UiPartsOf(*r).graphics;
    return graphics.empty() ? nullptr : graphics.front();
}

Vec4 Button::StateTint() const {
    if (transition != Transition::ColorTint)
        return Vec4(1);
    // Disabled wins over pressed.
    const Vec4& c = !IsInteractable() ? colors.disabledColor
                    : pressed_        ? colors.pressedColor
                                      : colors.normalColor;
    // The multiplier covers alpha too. With a multiplier of 2, a pressed 0.78 becomes 1.56 and is
    // clamped to 1.
    return glm::clamp(c * colors.colorMultiplier, Vec4(0), Vec4(1));
}

void Button::ApplyTint(bool instant) {
    Graphic* g = TintTarget();
    // Stored even without a graphic, or Update would see a mismatch and call this again every
    // frame.
    tintTo_ = StateTint();
    // Starts from the tint now shown, so a change in the middle of a fade causes no jump.
    tintFrom_ = g ? g->tint() : tintTo_;
    tintElapsed_ = 0;
    if (g && (instant || colors.fadeDuration <= 0 || transition != Transition::ColorTint))
        g->SetTint(tintTo_);
}

} // namespace engine
