#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/GameServices.h"
#include "game/ui/BaseWindow.h"

namespace engine {
class Image;
}
class GameButton;

// The window the HUD's help button opens: the balance, show a hint, skip the open puzzle and,
// in a lower panel, a rewarded video for one more point.  A press the player cannot afford
// raises the lower panel over a dimmed window instead.
class HintsWindow : public BaseWindow {
public:
    static inline ServiceView<HintsWindow, &GameServices::hintsWindow> instance;

    static constexpr engine::Vec3 SHOW_BUTTON_SINGLE_POSITION{0, -38, 0};
    static constexpr engine::Vec3 SHOW_BUTTON_DOUBLE_POSITION{-290, -38, 0};
    static constexpr float RAISED_PANEL_Y = 185;
    static constexpr float PANEL_MOVE_TIME = 0.4f;
    static constexpr float DIMMED_ALPHA = 0.7f;
    static constexpr float DIM_STEP = 0.125f;
    static constexpr float DIM_SNAP = 0.02f;
    static constexpr const char* REWARD_TYPE = "AddHint";

    engine::Ref<engine::Text> hintCountText;
    engine::Ref<engine::Text> stuckText;
    engine::Ref<engine::Text> wisdomText;
    engine::Ref<engine::Text> getMoreHintsText;
    engine::Ref<engine::Text> noAds;
    engine::Ref<engine::Text> watchAdText;
    engine::Ref<engine::Text> showHintText;
    engine::Ref<engine::Text> skipPuzzleText;
    engine::Ref<engine::Text> endlessHintsText;
    engine::Ref<engine::Text> header;
    engine::Ref<engine::Text> hintPointsText;
    engine::Ref<engine::Text> skipPointsText;
    engine::Ref<engine::Text> adPointsText;
    engine::Ref<GameButton> hintButton;
    engine::Ref<GameButton> skipButton;
    engine::Ref<GameButton> videoButton;
    engine::Ref<engine::GameObject> upperHolder;
    engine::Ref<engine::GameObject> lowerHolder;
    engine::Ref<engine::GameObject> noAdsPopup;
    engine::Ref<engine::Image> disabler;
    // The lower panel's close and the no-video note's close.
    engine::Ref<engine::Button> moreHintsCloseButton;
    engine::Ref<engine::Button> noAdsCloseButton;

    void Init() override;
    void ApplyTexts() override;
    void Open() override;
    // Refreshes the balance and the offered actions from the hint store.
    void UpdateControls();

    void ShowHint();
    void SkipPuzzle();
    void WatchVideo();
    void HideMoreHintsPopup();
    void ShowNoAds();
    void HideNoAds();

    // The more-hints panel is up or on its way up.
    bool moreHintsRaised() const { return raised_; }
    float blockerAlpha() const { return blockerAlpha_; }

    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "HintsWindow"; }

private:
    void ShowMoreHintsPopup();
    void ApplyBlockerAlpha();

    float blockerAlpha_ = 0;
    float targetBlockerAlpha_ = 0;
    bool busy_ = false;
    bool raised_ = false;
    engine::TweenHandle panelTween_;
};
