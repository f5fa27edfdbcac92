#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/IEffectParent.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine
class BoxEffect;
class LogoLocalizator;

// The full-screen black card between the intro's scenes (story texts, then the logo) and the
// chapter outro's text.  A tap advances it once its text or logo is fully shown; it also
// advances by itself after a while.
class IntroScreen : public engine::Behaviour, public IEffectParent {
public:
    enum State { IDLE = -1, FADING_IN = 0, READY = 1, CLOSING = 2 };
    static constexpr float TAP_LOCK_TIME = 2.4f;
    static constexpr float LOGO_DURATION = 5;
    static constexpr float INTRO_EXTRA_TIME = 5;

    engine::Ref<engine::Text> textBox;
    engine::Ref<engine::Button> button;
    engine::Ref<BoxEffect> logo;
    engine::Ref<LogoLocalizator> logoLocalizator;
    bool isOutro = false;
    int state = IDLE;

    void Init();
    void ShowText(const std::string& text, bool outro, float duration);
    void EffectShown() override;
    void EffectHidden() override {}

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "IntroScreen"; }

private:
    void Tapped();
    void CompleteStep();
    void CloseOutro();
    void ShowLogo();
    void FadeText(float to, float duration, float delay);

    engine::TweenHandle textFade_;
};
