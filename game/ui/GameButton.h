#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// Press feedback, fade-in and fade-out and enabled colours of a menu button.  It sits on the
// button's object and takes the button's pointer presses itself.
class GameButton : public engine::Behaviour {
public:
    static constexpr float FADE_SPEED = 0.4f;
    static constexpr float MOVE_SPEED = 0.4f;
    static constexpr float Y_OFFSET = 30;
    static constexpr float IMAGE_TARGET_ALPHA = 0.45f;
    static constexpr engine::Vec3 DOWN_SCALE{0.9f, 0.9f, 0.9f};
    static constexpr engine::Vec3 UP_SCALE{1, 1, 1};
    static constexpr float ANIMATION_SPEED = 0.1f;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> text2;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> icon;
    bool isColorOpaque = false;
    engine::Vec4 buttonImageColor{1, 1, 1, 1};
    // The rest position the entrance drops into, recorded by the first Show.
    engine::Vec3 position{0, 0, 0};
    bool isEnabled = true;
    engine::Vec4 enabledColor{1, 1, 1, 1};
    engine::Vec4 disabledColor{0.5f, 0.5f, 0.5f, 1};
    // Counts press tweens; -1 while none runs.
    int animateId = -1;

    void Show(float delay);
    void Hide(float delay);
    void Enable(bool flag);
    // The current fade level of the caption, background and icon (0 to 1).
    float alpha() const { return alpha_; }

    bool receivesPointerEvents() const override { return true; }
    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;
    void OnEnable() override;
    void OnDisable() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "GameButton"; }

private:
    void SetAlpha(float v);
    void FadeTo(float from, float to, float delay);
    void ScaleTo(const engine::Vec3& scale, engine::Ease ease, bool endsPress);

    engine::TweenHandle fadeTween_;
    engine::TweenHandle moveTween_;
    engine::TweenHandle pressTween_;
    float alpha_ = 1;
    int pressCount_ = 0;
    bool firstEnableDone_ = false;
    bool positionRecorded_ = false;
};
