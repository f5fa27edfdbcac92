/*
 * Shows a text or the logo on a black card and moves on by a tap or a timer, whichever comes
 * first. ShowText resets state to IDLE and starts either the text fade or the logo reveal; the end
 * of that fade, or EffectShown from the logo, makes the card READY for taps. CompleteStep ends an
 * intro card by starting the flash, while CloseOutro fades the text and card and then switches the
 * object off. Init has to come first, because it adds the tap listener and makes this object the
 * logo's parent.
 */
#include "game/ui/IntroScreen.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/Sounds.h"
#include "game/core/Flash.h"
#include "game/text/LogoLocalizator.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/GraphicFade.h"
#include "game/ui/LevelUI.h"
#include "game/ui/PartBinder.h"
#include "game/ui/PartLookup.h"

namespace {

constexpr const char* kAutoAdvanceCall = "AutoAdvance";
constexpr const char* kUnlockCall = "UnlockTap";
constexpr float LOGO_REVEAL_DELAY = 1;
constexpr float LOGO_REVEAL_SPEED = 2;
constexpr float LOGO_WOOSH_DELAY = 1.7f;
constexpr float LOGO_GROWTH = 1.7f;
constexpr float LOGO_GROWTH_TIME = 10;
constexpr float TEXT_FADE_TIME = 1;
constexpr float OUTRO_TEXT_DELAY = 0.5f;
constexpr float CARD_FADE_DELAY = 0.3f;
constexpr float CLOSE_TIME = 1.5f;

// The card is the Image on the button's own object, so the black area and the tap area are one
// thing.
engine::Image* CardOf(const engine::Ref<engine::Button>& button) {
    return button ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
}

} // namespace

void IntroScreen::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("textBox", textBox);
    v.Field("button", button);
    v.Field("logo", logo);
    v.Field("logoLocalizator", logoLocalizator);
}

void IntroScreen::Init() {
    BindPartsByName(*this);
    FillFromPart(logoLocalizator, logo);
    if (auto* b = button.get())
        b->onClick.AddListener([this] { Tapped(); });
    if (auto* box = logo.get()) {
        box->Init();
        box->SetParent(this);
        box->gameObject()->SetActive(false);
    }
    if (auto* localizator = logoLocalizator.get()) {
        FillFromPart(localizator->image, logoLocalizator);
        localizator->Init();
    }
    if (auto* text = textBox.get())
        text->gameObject()->SetActive(false);
    if (auto* b = button.get())
        b->gameObject()->SetActive(false);
}

void IntroScreen::ShowText(const std::string& text, bool outro, float duration) {
    state = IDLE;
    isOutro = outro;
    // An advance still pending from the previous card would cut this one short.
    CancelInvoke(kAutoAdvanceCall);
    if (auto* card = CardOf(button))
        card->color = {0, 0, 0, 1};
    if (auto* b = button.get())
        b->gameObject()->SetActive(true);
    if (auto* t = textBox.get()) {
        t->color = {1, 1, 1, 0};
        t->gameObject()->SetActive(true);
    }

    // An empty text selects the logo, and the caller's duration is then replaced. In the intro the
    // logo card advances by itself after 5 + 5 = 10 seconds.
    if (text.empty()) {
        ShowLogo();
        duration = LOGO_DURATION;
    } else {
        if (auto* box = logo.get())
            box->gameObject()->SetActive(false);
        if (auto* t = textBox.get())
            t->text = text;
        state = FADING_IN;
        FadeText(1, TEXT_FADE_TIME, outro ? OUTRO_TEXT_DELAY : 0);
        // Taps count only from here on: after 1 second for an intro text, after 0.5 + 1 = 1.5
        // seconds for an outro.
        textFade_.OnComplete([this] { state = READY; });
    }

    if (outro)
        Invoke(kAutoAdvanceCall, duration, [this] { CloseOutro(); });
    else
        Invoke(kAutoAdvanceCall, duration + INTRO_EXTRA_TIME, [this] { CompleteStep(); });

    if (auto* b = button.get())
        b->interactable = false;
    // Each card locks its button for the full 2.4 seconds, so an unlock left from the card before
    // must not fire early.
    CancelInvoke(kUnlockCall);
    Invoke(kUnlockCall, TAP_LOCK_TIME, [this] {
        if (auto* b = button.get())
            b->interactable = true;
    });
}

void IntroScreen::ShowLogo() {
    if (auto* t = textBox.get())
        t->gameObject()->SetActive(false);
    auto* box = logo.get();
    if (!box)
        return;
    box->gameObject()->SetActive(true);
    box->Show(LOGO_REVEAL_DELAY, LOGO_REVEAL_SPEED);
    Invoke("LogoWoosh", LOGO_WOOSH_DELAY, [] {
        if (auto* sounds = Sounds::instance.get())
            sounds->Play("teleportWoosh", 0.2f, false);
    });
    engine::Transform* t = box->transform();
    // Ends the growth of an earlier showing and starts again from normal size.
    engine::Tween::KillTweensOf(t);
    t->SetLocalScale(engine::Vec3(1));
    engine::Tween::Scale(t, LOGO_GROWTH, LOGO_GROWTH_TIME).SetEase(engine::Ease::OutCubic);
}

void IntroScreen::EffectShown() {
    // Only a card still waiting for its logo becomes READY; a report that arrives during CLOSING
    // must not let taps through again.
    if (state == IDLE)
        state = READY;
}

void IntroScreen::Tapped() {
    if (state != READY)
        return;
    if (isOutro) {
        engine::Log::Info("ButtonClick");
        CloseOutro();
    } else {
        CompleteStep();
    }
}

void IntroScreen::CompleteStep() {
    state = CLOSING;
    // ShowText switches the logo off for a text card, so an active logo means the logo card is
    // ending, and only then does the music fade.
    if (logo && logo->gameObject()->activeSelf())
        if (auto* sounds = Sounds::instance.get())
            sounds->StopMusicFade(3);
    // A text fade left running would set state back to READY when it completes.
    textFade_.Kill();
    CancelInvoke(kAutoAdvanceCall);
    if (auto* flash = Flash::instance.get())
        flash->StartFlash(Flash::FlashType::Intro, 1);
}

void IntroScreen::CloseOutro() {
    CancelInvoke(kAutoAdvanceCall);
    state = CLOSING;
    FadeText(0, TEXT_FADE_TIME, 0);
    // The text fades from 0 to 1 second and the card from 0.3 to 1.3, so both are done when the
    // object is switched off at 1.5.
    FadeGraphic(CardOf(button), 0, TEXT_FADE_TIME).SetDelay(CARD_FADE_DELAY).OnStart([] {
        if (auto* hud = LevelUI::instance.get())
            hud->HideOutro();
    });
    Invoke("CloseCard", CLOSE_TIME, [this] { gameObject()->SetActive(false); });
}

void IntroScreen::FadeText(float to, float duration, float delay) {
    // One fade at a time drives the text's alpha; the handle is kept so that CompleteStep can stop
    // it.
    textFade_.Kill();
    textFade_ = FadeGraphic(textBox.get(), to, duration).SetDelay(delay);
}
