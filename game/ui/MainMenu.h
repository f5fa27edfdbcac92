#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/EventManager.h"
#include "game/text/Language.h"
#include "game/world/IStartScreen.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class BoxEffect;
class GameButton;
class LogoLocalizator;

// The start screen over the loaded chapter: the logo, play (to level select), settings and
// credits, and the out-now box.
class MainMenu : public engine::Behaviour, public IStartScreen {
public:
    // How far below its place the out-now box starts its entrance, by screen shape.
    static constexpr float OUT_NOW_DROP_TABLET = 600;
    static constexpr float OUT_NOW_DROP = 500;

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> creditsButton;
    engine::Ref<engine::GameObject> outNowBox;
    engine::Ref<engine::GameObject> creditsButtonParent;
    engine::Ref<engine::Text> playButtonText;
    engine::Ref<engine::Text> settingsButtonText;
    engine::Vec3 outNowStart{0, 0, 0};
    bool shown = false;
    engine::Ref<LogoLocalizator> logoLocalizator;
    engine::Ref<BoxEffect> logoEffect;
    engine::Ref<GameButton> playButtonEffect;
    engine::Ref<GameButton> settingsButtonEffect;
    engine::Ref<GameButton> creditsButtonEffect;

    // IStartScreen
    void Init() override;
    void Hide() override { Hide(true); }
    bool IsShown() const override { return shown; }

    void Show(float delay);
    void Hide(bool instant);
    void Play();
    void OpenSettings();
    void OpenCredits();

    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "MainMenu"; }

private:
    void ShowCaptions();
    LanguageListener languageListener_;
    void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data);
};
