/*
 * Covers the screen with an overlay and uncovers it again, reporting the stages as system events.
 * StartFlash raises flashValue to 1, FlashOut brings it back to 0, and SetValue carries each step
 * to the overlay. fade_ holds the current tween, and active stays true from StartFlash until the
 * fade-out has ended.
 */
#include "game/core/Flash.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"

namespace {
constexpr const char* kFadeOutCall = "FlashOut";
}

void Flash::Init() {
    instance = this;
    auto* overlay = gameObject()->GetComponent<engine::ScreenOverlay>();
    if (!overlay)
        overlay = gameObject()->AddComponent<engine::ScreenOverlay>();
    overlay->texture = fadeOutTexture;
    overlay->depth = drawDepth;
    overlay_ = overlay;
    SetValue(0);
}

void Flash::SetValue(float value) {
    flashValue = value;
    // The cover is black without a texture and tinted white with one. While active is false the
    // alpha is 0, whatever flashValue is.
    if (auto* overlay = overlay_.get())
        overlay->colour =
            engine::Vec4(fadeOutTexture.empty() ? engine::Vec3(0) : engine::Vec3(1), active ? flashValue : 0);
}

void Flash::StartFlash(FlashType type, float addition) {
    // Read before active is set: a flash started while the cover is up or still moving jumps to
    // full cover, and FlashIn then goes out before StartFlash.
    const bool instant = active;
    active = true;
    speedAddition = addition;
    flashType = type;
    // The new fade owns the cover: a fade-out still waiting or running would uncover it early.
    CancelInvoke(kFadeOutCall);
    fade_.Kill();
    if (instant) {
        SetValue(1);
        EventManager::FireSystemEvent(EventManager::SystemEventType::FlashIn, flashType);
    } else {
        SetValue(0);
        // The speed fields are used as durations: 0.5 with an addition of 0.25 takes 0.75 s, so
        // larger means slower.
        fade_ = engine::Tween::To<float>(
                    this, [this] { return flashValue; }, [this](float v) { SetValue(v); }, 1.0f,
                    flashInSpeed + addition)
                    .SetEase(engine::Ease::OutCubic)
                    .OnComplete([this] {
                        EventManager::FireSystemEvent(EventManager::SystemEventType::FlashIn, flashType);
                    });
    }
    EventManager::FireSystemEvent(EventManager::SystemEventType::StartFlash, flashType);
}

void Flash::FlashOut(float delay) {
    // A zero or negative delay starts the fade at once.
    if (delay > 0)
        Invoke(kFadeOutCall, delay, [this] { StartFadeOut(); });
    else
        StartFadeOut();
}

void Flash::StartFadeOut() {
    fade_.Kill();
    fade_ = engine::Tween::To<float>(
                this, [this] { return flashValue; }, [this](float v) { SetValue(v); }, 0.0f,
                flashOutSpeed + speedAddition)
                .SetEase(engine::Ease::OutCubic)
                .OnComplete([this] {
                    // Cleared before the event, so a receiver that starts a new flash from it gets
                    // the gradual fade-in, not the instant one.
                    active = false;
                    SetValue(0);
                    EventManager::FireSystemEvent(EventManager::SystemEventType::FlashOut, flashType);
                });
}

void Flash::Reflect(engine::FieldVisitor& v) {
    v.Field("flashInSpeed", flashInSpeed);
    v.Field("flashOutSpeed", flashOutSpeed);
    v.Field("drawDepth", drawDepth);
    v.Field("fadeOutTexture", fadeOutTexture);
}
