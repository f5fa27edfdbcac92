#pragma once

#include "game/ui/BaseWindow.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// The settings menu of the start screen and of play: sound and music switches, the language,
// level select, main menu, how to play, more games and rating.
class OptionsWindow : public BaseWindow {
public:
    engine::Ref<engine::Button> moreGamesButton;
    engine::Ref<engine::Button> selectLevelButton;
    engine::Ref<engine::Button> mainMenuButton;
    engine::Ref<engine::Button> howToPlayButton;
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> languageButton; // steps to the next supported language
    engine::Ref<engine::Text> soundText;
    engine::Ref<engine::Text> musicText;
    engine::Ref<engine::Text> languageText; // the current language's own name
    engine::Ref<engine::Text> moreGamesText;
    engine::Ref<engine::Text> selectLevelText;
    engine::Ref<engine::Text> mainMenuText;
    engine::Ref<engine::Text> howToPlayText;
    engine::Ref<engine::Text> rateText;
    engine::Ref<engine::Text> header;
    // The switches' icons show the state too (optional).
    engine::Ref<engine::Image> soundIcon;
    engine::Ref<engine::Image> musicIcon;

    void Init() override;
    void ApplyTexts() override;
    // The switches' captions and icons name the current state.
    void RefreshSoundLabels();
    // Switches every shown text to the language after the current one and keeps the choice.
    void NextLanguage();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "OptionsWindow"; }
};
