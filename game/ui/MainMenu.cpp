/*
 * Runs the start screen: it fills in the screen's references, wires the buttons and plays the
 * entrance each time the screen goes from hidden to shown. Init has to come first, because it
 * records the out-now box's resting place that Show animates back to, and it ends by hiding the
 * screen. From then on an OpenMainMenu system event brings the screen up through Show. The buttons
 * hand their requests on to the game flow or the window manager.
 */
#include "game/ui/MainMenu.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/core/ScaleManager.h"
#include "game/text/Language.h"
#include "game/text/LogoLocalizator.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/GameButton.h"
#include "game/ui/PartBinder.h"
#include "game/ui/PartLookup.h"
#include "game/ui/ReportUiEvent.h"
#include "game/ui/ScreenLayout.h"
#include "game/ui/WindowRequest.h"

namespace {

constexpr float OUT_NOW_TIME = 0.6f;

} // namespace

// Prefab parts are found by field name, so a string changed here has to be changed on the part as
// well.
void MainMenu::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("playButton", playButton);
    v.Field("settingsButton", settingsButton);
    v.Field("creditsButton", creditsButton);
    v.Field("outNowBox", outNowBox);
    v.Field("creditsButtonParent", creditsButtonParent);
    v.Field("playButtonText", playButtonText);
    v.Field("settingsButtonText", settingsButtonText);
    v.Field("logoLocalizator", logoLocalizator);
    v.Field("logoEffect", logoEffect);
    v.Field("playButtonEffect", playButtonEffect);
    v.Field("settingsButtonEffect", settingsButtonEffect);
    v.Field("creditsButtonEffect", creditsButtonEffect);
}

void MainMenu::ShowCaptions() {
    if (auto* text = playButtonText.get())
        text->text = engine::ToUpperUtf8(Language::GetText("playButton"));
    if (auto* text = settingsButtonText.get())
        text->text = engine::ToUpperUtf8(Language::GetText("settingsButton"));
}

void MainMenu::Init() {
    BindPartsByName(*this);
    // These lookups start from the buttons and the logo, so they must follow BindPartsByName,
    // which may be what supplies them. A field that is already set is left alone.
    FillFromPart(playButtonEffect, playButton);
    FillFromPart(settingsButtonEffect, settingsButton);
    FillFromPart(creditsButtonEffect, creditsButton);
    FillFromPart(playButtonText, playButton);
    FillFromPart(settingsButtonText, settingsButton);
    FillFromPart(logoLocalizator, logoEffect);
    ScaleToUi(gameObject());
    // A holder inside the screen is scaled with it already.
    const bool creditsInside =
        creditsButtonParent && creditsButtonParent->transform()->IsChildOf(transform());
    if (!creditsInside)
        ScaleToUi(creditsButtonParent.get());
    if (auto* b = playButton.get())
        b->onClick.AddListener([this] { Play(); });
    if (auto* b = settingsButton.get())
        b->onClick.AddListener([this] { OpenSettings(); });
    if (auto* b = creditsButton.get())
        b->onClick.AddListener([this] { OpenCredits(); });
    if (auto* logo = logoEffect.get())
        logo->Init();
    if (auto* localizator = logoLocalizator.get()) {
        FillFromPart(localizator->image, logoLocalizator);
        localizator->Init();
    }
    // The resting place is read before Show ever moves the box. Read during an entrance, it would
    // be a lowered position, and the box would settle there from then on.
    if (auto* box = outNowBox.get())
        outNowStart = box->transform()->localPosition();
    ShowCaptions();
    // A language change runs the logo's Init a second time, so that Init has to stay repeatable.
    languageListener_.Listen([this] {
        ShowCaptions();
        if (auto* localizator = logoLocalizator.get())
            localizator->Init();
    });
    // The credits holder must end up shifted by rightMargin alone. With a left margin of 40 and a
    // right one of -30, a holder inside the screen has already moved by 40, so it gets -30 - 40 =
    // -70 and nets -30.
    ShiftByMargin(gameObject(), ScaleManager::leftMargin);
    // A holder inside the screen has moved with it already; it keeps to the right edge.
    ShiftByMargin(creditsButtonParent.get(), creditsInside
                                                 ? ScaleManager::rightMargin - ScaleManager::leftMargin
                                                 : ScaleManager::rightMargin);
    // The subscription lasts while the screen is hidden, which is how the event can bring it back.
    // OnDestroy must remove it, or the event would still point at a destroyed screen.
    EventManager::OnSystemEvent.Add(this, &MainMenu::HandleSystemEvent);
    Hide(false);
}

void MainMenu::OnDestroy() {
    EventManager::OnSystemEvent.Remove(this, &MainMenu::HandleSystemEvent);
}

void MainMenu::HandleSystemEvent(EventManager::SystemEventType type, EventPayload) {
    if (type == EventManager::SystemEventType::OpenMainMenu)
        Show(0);
}

// The argument is ignored, so hiding is immediate either way. The credits holder is switched
// separately because it may lie outside this screen's object.
void MainMenu::Hide(bool) {
    gameObject()->SetActive(false);
    if (auto* credits = creditsButtonParent.get())
        credits->SetActive(false);
    shown = false;
}

// The parts come in one after another: with a delay of 0, play is given 0.5, settings 0.7 and
// credits 1.1. The logo's call does not use the delay.
void MainMenu::Show(float delay) {
    if (shown)
        return;
    shown = true;
    gameObject()->SetActive(true);
    if (auto* credits = creditsButtonParent.get())
        credits->SetActive(true);
    if (auto* logo = logoEffect.get())
        logo->Show(0, 1);
    if (auto* b = playButtonEffect.get())
        b->Show(delay + 0.5f);
    if (auto* b = settingsButtonEffect.get())
        b->Show(delay + 0.7f);
    if (auto* b = creditsButtonEffect.get())
        b->Show(delay + 1.1f);
    if (auto* box = outNowBox.get()) {
        const float drop = ScaleManager::IsTablet() ? OUT_NOW_DROP_TABLET : OUT_NOW_DROP;
        engine::Transform* t = box->transform();
        // A tween from an earlier showing may still be moving the box, so it is stopped before the
        // box is placed. On a phone shape, a resting y of 100 gives a start at 100 - 500 = -400.
        engine::Tween::KillTweensOf(t);
        t->SetLocalPosition({t->localPosition().x, outNowStart.y - drop, 0});
        engine::Tween::MoveLocal(t, outNowStart, OUT_NOW_TIME)
            .SetEase(engine::Ease::OutCirc)
            .SetDelay(delay + 0.5f);
    }
}

void MainMenu::Play() {
    ReportUiEvent("SelectLevel");
    if (auto* flow = Services().flow.get())
        flow->GotoLevelSelect(false, true, false);
}

void MainMenu::OpenSettings() {
    ReportUiEvent("OpenSettings");
    RequestWindow(IWindowManager::WindowType::OPTIONS, false);
}

void MainMenu::OpenCredits() {
    RequestWindow(IWindowManager::WindowType::CREDITS, false);
}
