/*
 * Drives a button's entrance, fade, enabled colour and press scale. Fade, move and press each have
 * their own tween handle, so a new request replaces only the tween of its own kind. Fades go
 * through SetAlpha, while Enable changes the text colour and keeps its alpha, so it can run during
 * a fade.
 */
#include "game/ui/GameButton.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/Sounds.h"
#include "game/ui/PartBinder.h"

namespace {

void SetTextAlpha(engine::Text* text, float a) {
    if (text)
        text->SetAlpha(a);
}

void SetTextColour(engine::Text* text, const engine::Vec4& colour) {
    if (text)
        text->color = {colour.x, colour.y, colour.z, text->color.w};
}

} // namespace

void GameButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("text", text);
    v.Field("text2", text2);
    v.Field("background", background);
    v.Field("icon", icon);
    v.Field("isColorOpaque", isColorOpaque);
    v.Field("buttonImageColor", buttonImageColor);
    v.Field("isEnabled", isEnabled);
    v.Field("enabledColor", enabledColor);
    v.Field("disabledColor", disabledColor);
}

void GameButton::OnEnable() {
    if (firstEnableDone_)
        return;
    firstEnableDone_ = true;
    BindPartsByName(*this);
    // Without a bound background, the button's own image is used.
    if (!background)
        background = gameObject()->GetComponent<engine::Image>();
    if (isColorOpaque)
        if (auto* image = background.get())
            image->color = buttonImageColor;
}

// A button disabled in mid-press would otherwise keep its pressed scale when enabled again.
void GameButton::OnDisable() {
    pressTween_.Kill();
    animateId = -1;
    transform()->SetLocalScale(UP_SCALE);
}

void GameButton::Show(float delay) {
    // A Show during a running entrance must not take the raised start as the rest position.
    if (!positionRecorded_) {
        position = transform()->localPosition();
        positionRecorded_ = true;
    }
    FadeTo(0, 1, delay);
    moveTween_.Kill();
    transform()->SetLocalPosition({position.x, position.y + Y_OFFSET, position.z});
    moveTween_ = engine::Tween::MoveLocalY(transform(), position.y, MOVE_SPEED).SetDelay(delay);
}

void GameButton::Hide(float delay) {
    // Fades from full alpha whatever the current value, and does not move the button.
    FadeTo(1, 0, delay);
}

void GameButton::FadeTo(float from, float to, float delay) {
    fadeTween_.Kill();
    // Sets the start value at once, so text and icon stay invisible during the delay of a Show
    // instead of keeping their old alpha.
    SetAlpha(from);
    fadeTween_ = engine::Tween::FromTo<float>(
                     this, [this](float v) { SetAlpha(v); }, from, to, FADE_SPEED)
                     .SetDelay(delay);
}

void GameButton::SetAlpha(float v) {
    alpha_ = v;
    SetTextAlpha(text.get(), v);
    SetTextAlpha(text2.get(), v);
    if (auto* image = background.get()) {
        // An opaque background keeps its own colour and takes no part in the fade.
        if (isColorOpaque) {
            image->color = buttonImageColor;
        } else {
            image->SetAlpha(IMAGE_TARGET_ALPHA * v);
        }
    }
    if (auto* image = icon.get())
        image->SetAlpha(v);
}

void GameButton::Enable(bool flag) {
    isEnabled = flag;
    const engine::Vec4& colour = flag ? enabledColor : disabledColor;
    SetTextColour(text.get(), colour);
    SetTextColour(text2.get(), colour);
}

void GameButton::OnPointerDown(const engine::PointerEventData&) {
    if (!isEnabled)
        return;
    if (auto* sounds = Sounds::instance.get())
        sounds->Play("UIClick", 1, false);
    ScaleTo(DOWN_SCALE, engine::Ease::OutCubic, false);
}

void GameButton::OnPointerUp(const engine::PointerEventData&) {
    // Not tied to isEnabled: a button disabled while held still returns to UP_SCALE.
    ScaleTo(UP_SCALE, engine::Ease::InCubic, true);
}

// Each scale change puts a fresh number in animateId: the first press gives 1, its release 2, and
// the end of the release sets -1. A new press kills the release tween, so the old callback cannot
// clear the newer number.
void GameButton::ScaleTo(const engine::Vec3& scale, engine::Ease ease, bool endsPress) {
    pressTween_.Kill();
    animateId = ++pressCount_;
    pressTween_ = engine::Tween::Scale(transform(), scale, ANIMATION_SPEED).SetEase(ease);
    if (endsPress)
        pressTween_.OnComplete([this] { animateId = -1; });
}
