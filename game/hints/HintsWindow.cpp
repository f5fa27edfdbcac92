/*
 * Runs the hints window: it shows the balance, turns button presses into calls on the hint store
 * and animates the lower panel with its dimmer. A press the player can't afford raises that panel;
 * any other show or skip press goes to the store and then leaves the window. The panel moves by a
 * tween, while Update fades the dimmer towards a target alpha, and both are reset by Open. The
 * window never rebuilds the candidate list, so Hints::UpdateHintsList has to run before Open for
 * the buttons to match the level.
 */
#include "game/hints/HintsWindow.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/core/Model.h"
#include "game/hints/Hints.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/text/Language.h"
#include "game/ui/GameButton.h"

#include <cmath>

namespace {
// The window's parts are optional references; these helpers skip a null one, so a layout may lack
// some of them.
void SetText(engine::Text* text, const std::string& value) {
    if (text)
        text->text = value;
}

void SetActive(engine::GameObject* object, bool flag) {
    if (object)
        object->SetActive(flag);
}

engine::Button* ClickTarget(GameButton* button) {
    return button ? button->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// The caption colours and the press itself follow the flag.
void EnableButton(GameButton* button, bool flag) {
    if (!button)
        return;
    button->Enable(flag);
    if (engine::Button* click = ClickTarget(button))
        click->interactable = flag;
}
} // namespace

// The click handlers capture this window directly. The dimmer and the no-video note start hidden,
// whatever state the scene gave them.
void HintsWindow::Init() {
    BaseWindow::Init();
    instance = this;
    OnClick(ClickTarget(hintButton.get()), nullptr, [this] { ShowHint(); });
    OnClick(ClickTarget(skipButton.get()), nullptr, [this] { SkipPuzzle(); });
    OnClick(ClickTarget(videoButton.get()), nullptr, [this] { WatchVideo(); });
    OnClick(moreHintsCloseButton.get(), nullptr, [this] { HideMoreHintsPopup(); });
    OnClick(noAdsCloseButton.get(), nullptr, [this] { HideNoAds(); });
    SetActive(disabler ? disabler->gameObject() : nullptr, false);
    SetActive(noAdsPopup.get(), false);
    ApplyTexts();
}

void HintsWindow::ApplyTexts() {
    SetCaption(header.get(), "hints");
    SetText(stuckText.get(), Language::GetText("stuck"));
    SetText(wisdomText.get(), Language::GetText("getHelp"));
    SetCaption(getMoreHintsText.get(), "getMoreHints");
    SetText(noAds.get(), Language::GetText("noAvailableAds"));
    SetCaption(watchAdText.get(), "watchAd");
    SetCaption(showHintText.get(), "showHint");
    SetCaption(skipPuzzleText.get(), "skipPuzzle");
    SetCaption(endlessHintsText.get(), "endlessHints");
    SetText(hintPointsText.get(), "-" + std::to_string(Config::hintPointsForShowHint));
    SetText(skipPointsText.get(), "-" + std::to_string(Config::hintPointsForPuzzleSkip));
    SetText(adPointsText.get(), "+" + std::to_string(Config::hintPointsPerRewardedVideo));
    // The balance line contains translated text too, so it has to be rebuilt along with the fixed
    // captions.
    UpdateControls();
}

void HintsWindow::UpdateControls() {
    const bool endless = Hints::hintsPoints >= Hints::ENDLESS_HINT_POINTS;
    const std::string balance = endless ? "\u221E" : std::to_string(Hints::hintsPoints);
    SetText(hintCountText.get(), engine::ToUpperUtf8(Language::GetText("hintsLeft") + " " + balance));
    // The button depends on there being something to offer, not on the balance: a player short of
    // points must still be able to press it to reach the more-hints panel.
    EnableButton(hintButton.get(), !Hints::availableHints.empty() || !Hints::skippablePuzzles.empty());
    if (GameButton* skip = skipButton.get()) {
        // Without a skippable puzzle the skip button disappears and the show button moves to the
        // middle (x 0); with one, the show button shifts left to x -290 to make room.
        skip->gameObject()->SetActive(Hints::canSkipPuzzle);
        EnableButton(skip, Hints::canSkipPuzzle);
    }
    if (GameButton* show = hintButton.get())
        show->transform()->SetLocalPosition(Hints::canSkipPuzzle ? SHOW_BUTTON_DOUBLE_POSITION
                                                                 : SHOW_BUTTON_SINGLE_POSITION);
    // At 5000 points or more there is no need to earn any, so the panel with the video offer is
    // hidden.
    SetActive(lowerHolder.get(), !endless);
}

void HintsWindow::Open() {
    BaseWindow::Open();
    UpdateControls();
    // The tween is stopped before the panel is put back, or it would go on moving the panel after
    // the reset.
    panelTween_.Kill();
    SetActive(disabler ? disabler->gameObject() : nullptr, false);
    // Setting both values to 0 also stops the fade, since Update does nothing while they are
    // equal.
    blockerAlpha_ = targetBlockerAlpha_ = 0;
    if (engine::GameObject* lower = lowerHolder.get())
        lower->transform()->SetLocalPosition(engine::Vec3(0));
    busy_ = false;
    raised_ = false;
}

void HintsWindow::ShowHint() {
    // Tested here as well as in the store, because the store's false doesn't tell a short balance
    // from a refused hint, and only the first should raise the panel.
    if (Hints::hintsPoints < Config::hintPointsForShowHint) {
        ShowMoreHintsPopup();
        return;
    }
    Hints::ShowHint();
    // The result is not looked at: the window is left even when the level refused the hint, in
    // which case nothing was charged.
    GoBack();
}

void HintsWindow::SkipPuzzle() {
    engine::Log::Info("SkipPuzzle");
    if (Hints::hintsPoints < Config::hintPointsForPuzzleSkip) {
        ShowMoreHintsPopup();
        return;
    }
    engine::Log::Info("SkipPuzzle 2");
    Hints::SkipPuzzle();
    GoBack();
}

void HintsWindow::ShowMoreHintsPopup() {
    // A lowering still under way must not hide the dimmer under the raised panel when it ends.
    panelTween_.Kill();
    busy_ = false;
    raised_ = true;
    if (engine::Image* dim = disabler.get()) {
        // A hidden dimmer starts its fade from clear. One still visible from a lowering keeps its
        // present alpha, so the dimming turns round without a jump.
        if (!dim->gameObject()->activeSelf())
            blockerAlpha_ = 0;
        dim->gameObject()->SetActive(true);
        ApplyBlockerAlpha();
    }
    targetBlockerAlpha_ = DIMMED_ALPHA;
    if (engine::GameObject* lower = lowerHolder.get())
        panelTween_ = engine::Tween::MoveLocalY(lower->transform(), RAISED_PANEL_Y, PANEL_MOVE_TIME)
                          .SetEase(engine::Ease::OutCubic);
}

void HintsWindow::HideMoreHintsPopup() {
    // Further presses are ignored until the panel is down, so a second lowering can't start on top
    // of the first.
    if (busy_)
        return;
    busy_ = true;
    raised_ = false;
    targetBlockerAlpha_ = 0;
    engine::GameObject* lower = lowerHolder.get();
    // With no panel there is no tween whose completion could finish the job, so the dimmer is
    // hidden and the busy flag released right away; otherwise later calls would be ignored until
    // the window is reopened or the panel raised.
    if (!lower) {
        SetActive(disabler ? disabler->gameObject() : nullptr, false);
        busy_ = false;
        return;
    }
    panelTween_ = engine::Tween::MoveLocalY(lower->transform(), 0, PANEL_MOVE_TIME)
                      .SetEase(engine::Ease::OutCubic)
                      .OnComplete([this] {
                          SetActive(disabler ? disabler->gameObject() : nullptr, false);
                          busy_ = false;
                      });
}

void HintsWindow::WatchVideo() {
    engine::Button* click = ClickTarget(videoButton.get());
    if (!click || !click->enabled())
        return;
    // The reward may arrive after the window has closed, or after its scene has gone.
    const engine::Ref<HintsWindow> window(this);
    SendMsgAndroidUtil* bridge = SendMsgAndroidUtil::Instance();
    const bool asked = bridge && bridge->ClickWatchAdBtn(
                                     REWARD_TYPE,
                                     [window] {
                                         // The points are credited before the window is looked up,
                                         // so the player gets them even if it has gone; only the
                                         // refresh depends on it.
                                         Hints::AddHintPoints(Config::hintPointsPerRewardedVideo);
                                         if (HintsWindow* w = window.get()) {
                                             w->HideMoreHintsPopup();
                                             w->UpdateControls();
                                         }
                                     },
                                     [window] {
                                         if (HintsWindow* w = window.get())
                                             w->ShowNoAds();
                                     });
    // Covers both a missing bridge and a request it turned down. A failure after an accepted
    // request arrives through the second callback.
    if (!asked)
        ShowNoAds();
}

void HintsWindow::ShowNoAds() {
    SetActive(noAdsPopup.get(), true);
}

void HintsWindow::HideNoAds() {
    SetActive(noAdsPopup.get(), false);
}

void HintsWindow::Update() {
    // Exact comparison works because the snap below assigns the target itself; the easing alone
    // would only creep closer to it.
    if (blockerAlpha_ == targetBlockerAlpha_)
        return;
    // Each call covers an eighth of the remaining distance, so the speed depends on the frame
    // rate. From 0 to 0.7 the first step gives 0.0875, and after 27 calls the rest is below 0.02
    // and snaps.
    blockerAlpha_ += (targetBlockerAlpha_ - blockerAlpha_) * DIM_STEP;
    if (std::abs(targetBlockerAlpha_ - blockerAlpha_) < DIM_SNAP)
        blockerAlpha_ = targetBlockerAlpha_;
    ApplyBlockerAlpha();
}

void HintsWindow::ApplyBlockerAlpha() {
    // Graphics found under the dimmer get the same alpha, so whatever lies on it fades along.
    if (engine::Image* dim = disabler.get())
        for (engine::Graphic* graphic : dim->gameObject()->GetComponentsInChildren<engine::Graphic>(true))
            graphic->SetAlpha(blockerAlpha_);
}

void HintsWindow::OnDestroy() {
    // The lowering tween's completion callback holds a plain pointer to this window, so it must
    // not outlive it.
    panelTween_.Kill();
}

void HintsWindow::Reflect(engine::FieldVisitor& v) {
    // The base window's fields are passed on first. The strings are the names the visitor sees,
    // separate from the member names, so renaming a member doesn't call for changing its string.
    BaseWindow::Reflect(v);
    v.Field("hintCountText", hintCountText);
    v.Field("stuckText", stuckText);
    v.Field("wisdomText", wisdomText);
    v.Field("getMoreHintsText", getMoreHintsText);
    v.Field("noAds", noAds);
    v.Field("watchAdText", watchAdText);
    v.Field("showHintText", showHintText);
    v.Field("skipPuzzleText", skipPuzzleText);
    v.Field("endlessHintsText", endlessHintsText);
    v.Field("header", header);
    v.Field("hintPointsText", hintPointsText);
    v.Field("skipPointsText", skipPointsText);
    v.Field("adPointsText", adPointsText);
    v.Field("hintButton", hintButton);
    v.Field("skipButton", skipButton);
    v.Field("videoButton", videoButton);
    v.Field("upperHolder", upperHolder);
    v.Field("lowerHolder", lowerHolder);
    v.Field("noAdsPopup", noAdsPopup);
    v.Field("disabler", disabler);
    v.Field("moreHintsCloseButton", moreHintsCloseButton);
    v.Field("noAdsCloseButton", noAdsCloseButton);
}
