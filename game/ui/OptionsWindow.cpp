/*
 * Turns the settings window's buttons into actions and keeps its captions and icons in step with
 * the current state. Init wires the buttons and then fills the texts through ApplyTexts, which can
 * be run again by itself. The two sound switches flip state held in Sounds and redraw from it, so
 * the window keeps no copy that could drift. Moving to other screens goes through the window
 * manager, while rating goes to the game flow.
 */
#include "game/ui/OptionsWindow.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/Sounds.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/core/LanguageChoice.h"
#include "game/text/Language.h"
#include "game/ui/WindowManager.h"

#include <algorithm>

namespace {
void SetSprite(engine::Image* image, const char* sprite) {
    if (image)
        image->sprite = sprite;
}
} // namespace

void OptionsWindow::Init() {
    BaseWindow::Init();
    // The cast reaches members of WindowManager itself, such as fromGame; if the manager is
    // missing or of another type, the tap does nothing. Handing fromGame on opens the next window
    // in the same context as this one. The callbacks hold their own copy of this lambda, since the
    // local is gone once Init returns.
    auto openFurther = [this](WindowManager::WindowType type) {
        if (auto* m = dynamic_cast<WindowManager*>(manager.get()))
            m->ShowWindow(type, m->fromGame);
    };
    OnClick(moreGamesButton.get(), nullptr, [openFurther] { openFurther(WindowManager::WindowType::MORE); });
    OnClick(selectLevelButton.get(), "SelectLevel", [this] {
        if (auto* m = dynamic_cast<WindowManager*>(manager.get()))
            m->SelectLevel();
    });
    OnClick(mainMenuButton.get(), "mainMenuButton", [this] {
        if (auto* m = dynamic_cast<WindowManager*>(manager.get()))
            m->ToMainMenu();
    });
    OnClick(soundButton.get(), "soundButton", [this] {
        // The toggle must come before the refresh, which reads the new mute flag.
        Sounds::ToggleSfxMute(true);
        RefreshSoundLabels();
    });
    OnClick(musicButton.get(), "musicButton", [this] {
        Sounds::ToggleMusicMute(true);
        RefreshSoundLabels();
    });
    OnClick(languageButton.get(), nullptr, [this] { NextLanguage(); });
    OnClick(howToPlayButton.get(), "howToPlayButton",
            [openFurther] { openFurther(WindowManager::WindowType::HELP); });
    OnClick(rateButton.get(), nullptr, [] {
        if (auto* flow = Services().flow.get())
            flow->RateUs();
    });
    ApplyTexts();
}

void OptionsWindow::ApplyTexts() {
    // The header shares its text key with the settings button of the start screen, so editing that
    // text changes both.
    SetCaption(header.get(), "settingsButton");
    SetCaption(mainMenuText.get(), "mainMenuButton");
    SetCaption(selectLevelText.get(), "selectLevelButton");
    SetCaption(howToPlayText.get(), "howToPlayHeader");
    SetCaption(moreGamesText.get(), "moreGamesButton");
    SetCaption(rateText.get(), "rateNow");
    SetCaption(languageText.get(), "languageName");
    RefreshSoundLabels();
}

// The labels name the present state, not what a tap would do: while muteSfx is true they read
// soundOff.
void OptionsWindow::RefreshSoundLabels() {
    SetCaption(soundText.get(), Sounds::muteSfx ? "soundOff" : "soundOn");
    SetCaption(musicText.get(), Sounds::muteMusic ? "musicOff" : "musicOn");
    SetSprite(soundIcon.get(), Sounds::muteSfx ? "UI/ButtonSoundOff" : "UI/ButtonSoundOn");
    SetSprite(musicIcon.get(), Sounds::muteMusic ? "UI/ButtonMusicOff" : "UI/ButtonMusicOn");
}

void OptionsWindow::NextLanguage() {
    const auto& languages = Language::supportedLanguages();
    if (languages.empty())
        return;
    auto current = std::find(languages.begin(), languages.end(), Language::currentLanguage());
    // From the last language the choice wraps to the first, and a current language not in the list
    // also leads to the first. The end check has to stand before the increment, because an end
    // iterator must not be advanced. The result refers into the list, which must therefore stay
    // unchanged until the choice is written.
    const std::string& next =
        (current == languages.end() || ++current == languages.end()) ? languages.front() : *current;
    // Switch changes the running game and Write keeps the choice on disk. ApplyTexts is not called
    // here, so this window's new captions depend on what Switch sets off.
    Language::Switch(next);
    LanguageChoice::Write(engine::Application::persistentDataPath(), next);
}

void OptionsWindow::Reflect(engine::FieldVisitor& v) {
    BaseWindow::Reflect(v);
    v.Field("moreGamesButton", moreGamesButton);
    v.Field("selectLevelButton", selectLevelButton);
    v.Field("mainMenuButton", mainMenuButton);
    v.Field("howToPlayButton", howToPlayButton);
    v.Field("rateButton", rateButton);
    v.Field("soundButton", soundButton);
    v.Field("musicButton", musicButton);
    v.Field("languageButton", languageButton);
    v.Field("soundText", soundText);
    v.Field("musicText", musicText);
    v.Field("languageText", languageText);
    v.Field("moreGamesText", moreGamesText);
    v.Field("selectLevelText", selectLevelText);
    v.Field("mainMenuText", mainMenuText);
    v.Field("howToPlayText", howToPlayText);
    v.Field("rateText", rateText);
    v.Field("header", header);
    v.Field("soundIcon", soundIcon);
    v.Field("musicIcon", musicIcon);
}
