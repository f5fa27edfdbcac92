#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"
#include "game/core/Model.h"
#include "game/world/ILevelHud.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine
class GlimpseBox;
class IntroScreen;
class LevelGlimpses;
class TextBox;
struct GlimpseData;

// The play overlay: options, help and back buttons, the inventory bar, the memory counter, the
// screen edge, the hint arrow, the dialogue and tutorial boxes, the memory box, the intro card
// and the intro's skip controls.  It owns no rules: the level, chapter and game controller tell
// it what to show and its buttons call back into them.  It also flies a collected memory from
// its spot to the screen centre and, once its box closes, into the counter.
class LevelUI : public engine::Behaviour, public ILevelHud {
public:
    static inline ServiceView<LevelUI, &GameServices::hud> instance;

    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> helpButton;
    engine::Ref<engine::GameObject> optionsButton;
    engine::Ref<engine::GameObject> inventory;
    // The prefab of the small memory icon that flies from a collected memory.
    std::string memoryTemplate = "ui/MemoryIcon";
    engine::Ref<engine::GameObject> edge;
    engine::Ref<engine::Image> edgeImage;
    std::vector<std::string> edgeSprites;
    engine::Ref<engine::GameObject> memoryItem;
    engine::Ref<TextBox> textBox;
    engine::Ref<TextBox> tutorialBox;
    engine::Ref<GlimpseBox> glimpseBox;
    engine::Ref<LevelGlimpses> levelGlimpses;
    engine::Ref<IntroScreen> introScreen;
    // Objects carrying the hint arrow (IHintArrow), the help button's cue (IAttentionCue) and
    // the hint list (IHintService).
    engine::Ref<engine::GameObject> hintArrow;
    engine::Ref<engine::GameObject> helpAttention;
    engine::Ref<engine::GameObject> hints;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Button> introSkipArea;
    float buttonStartScale = Config::baseUIScale;

    // ILevelHud
    void Init() override;
    void Show(bool showHelpButton) override;
    void Hide(bool keepEdge) override;
    void SetOverlay(int n) override;
    void Clear() override;
    void ShowBackButton() override;
    void HideBackButton() override;
    bool IsBackButtonShown() const override;
    void HideMessage() override;
    void ShowHelpButton() override;
    void ResetHelpButton() override;
    void SetHelpCueRunning(bool running) override { PauseHelpButton(!running); }
    void ShowSkipButton(bool flag) override;
    void ShowIntro(const std::string& text, bool isOutro, float duration) override;
    void OptionsClicked() override;
    void ShowTestHint() override;

    void BackButtonClicked();
    void ShowHelp();
    void HideHelpButton();
    void PauseHelpButton(bool flag);
    void ShowHintArrow(engine::GameObject* target, bool targetIsUI);
    void HideHintArrow();
    void DeactivateHint();
    // A line in the dialogue box, placed clear of the speaker's head when there is a speaker.
    void DisplayMessage(const std::string* text, float delay, const engine::GameObject* speaker = nullptr);
    void ShowGlimpse(const GlimpseData& glimpse, float delay);
    // memoryId is the collectable's item id: the memory id in decimal.
    void CollectMemory(const std::string& memoryId, const engine::Vec3& startPosition);
    void CompleteCollection(engine::GameObject* glimpse) override;
    void CollectionComplete();
    void HideIntro();
    void HideOutro();
    void EnableIntroSkipArea(bool flag);

    // The dialogue and tutorial boxes move out of the way of what they would cover.
    void LateUpdate() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "LevelUI"; }

private:
    // What scene components see of the HUD: character lines and collected memories.  Their
    // canvas positions are screen points, as the inventory bar takes them.
    class ComponentFeedback final : public IHudFeedback {
    public:
        explicit ComponentFeedback(LevelUI& hud) : hud_(hud) {}
        void CollectMemory(int memoryId, const engine::Vec3& startPosition) override;
        void DisplayMessage(const std::string& text, float delay, const engine::GameObject* speaker) override;
        engine::Vec3 WorldToCanvasPosition(const engine::Vec3& world) const override;

    private:
        LevelUI& hud_;
    };

    // What the boxes must leave in sight whatever they say: the HUD's buttons and bars.
    std::vector<engine::Rect> HudRects() const;
    void PlaceBox(TextBox& box, const std::vector<engine::Rect>& keepInSight) const;
    void SkipAreaTapped();
    void SkipIntro();
    engine::GameObject* MemoryIcon();
    engine::Transform* FlightLayer() const;

    ComponentFeedback feedback_{*this};
    engine::Ref<engine::GameObject> speaker_; // whose line the dialogue box shows
};
