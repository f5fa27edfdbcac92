/*
 * Drives the level select screen: it opens on a level, steps between levels, refreshes the texts,
 * marker and memory count for the chosen one, and starts it or goes back. A step within the loaded
 * chapter refreshes the screen at once. A step across a chapter boundary sets `busy`, schedules
 * the load and leaves the refresh to the chapter events. `currentLevel` and `currentChapter`
 * change together, `playLevel` remembers the level last started, and `autoPlay` marks a pending
 * automatic advance. Init has to run before Show, because it finds the parts and subscribes to the
 * events.
 */
#include "game/ui/LevelSelect.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/core/Model.h"
#include "game/core/ScaleManager.h"
#include "game/memories/LevelGlimpses.h"
#include "game/memories/MemoryCount.h"
#include "game/text/Language.h"
#include "game/text/Localizator.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/GameButton.h"
#include "game/ui/GraphicFade.h"
#include "game/ui/LevelIndicator.h"
#include "game/ui/PartBinder.h"
#include "game/ui/PartLookup.h"
#include "game/ui/ReportUiEvent.h"
#include "game/ui/ScreenLayout.h"
#include "game/world/ChapterManager.h"

#include <algorithm>

// False until SetOrigin says otherwise, so the close button leads to the start screen by default.
bool LevelSelect::fromGame = false;

namespace {

using Sys = EventManager::SystemEventType;

// Names for delayed calls. The auto advance and the deactivation are cancelled by name, so
// scheduling and cancelling must use the same constant.
constexpr const char* kAutoNextCall = "AutoNext";
constexpr const char* kUnlockCall = "Unlock";
constexpr const char* kCloseColoursCall = "CloseColours";
constexpr const char* kLoadChapterCall = "LoadChapter";
constexpr const char* kDeactivateCall = "Deactivate";
// Levels above this one, such as 13, show the memory counter in its AllCollected state instead of
// a count of their own.
constexpr int kLastLevelWithMemories = 12;

// Splits UTF-8 text into its code points, so the typewriter never shows half a letter.
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // A byte that starts no sequence stands alone.
        const size_t n =
            std::min(std::max<size_t>(engine::Utf8SequenceLength(static_cast<unsigned char>(text[i])), 1),
                     text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

} // namespace

// Visits the wiring and the tuning values. The level, chapter, `busy` and `autoPlay` are run-time
// state and stay out.
void LevelSelect::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("chapterNameText", chapterNameText);
    v.Field("levelNameText", levelNameText);
    v.Field("levelDescriptionText", levelDescriptionText);
    v.Field("playButton", playButton);
    v.Field("previousLevelButton", previousLevelButton);
    v.Field("nextLevelButton", nextLevelButton);
    v.Field("backButton", backButton);
    v.Field("playButtonEffect", playButtonEffect);
    v.Field("nextButtonEffect", nextButtonEffect);
    v.Field("previousButtonEffect", previousButtonEffect);
    v.Field("closeButtonEffect", closeButtonEffect);
    v.Field("memoryCount", memoryCount);
    v.Field("line", line);
    v.Field("buttons", buttons);
    v.Field("levelBox", levelBox);
    v.Field("maxLevels", maxLevels);
    v.Field("levelIndicator", levelIndicator);
    v.Field("canvas", canvas);
    v.Field("chapterBox", chapterBox);
    v.Field("buttonEffects", buttonEffects);
    v.Field("playButtonLocalizator", playButtonLocalizator);
    v.Field("chapterSuffix", chapterSuffix);
    v.Field("textSpeed", textSpeed);
}

void LevelSelect::Init() {
    instance = this;
    BindPartsByName(*this);
    // The effects and the localizator are looked up from the buttons, so the buttons must be bound
    // first.
    FillFromPart(playButtonEffect, playButton);
    FillFromPart(nextButtonEffect, nextLevelButton);
    FillFromPart(previousButtonEffect, previousLevelButton);
    FillFromPart(closeButtonEffect, backButton);
    FillFromPart(playButtonLocalizator, playButton);
    // The fallback copies the effect references, so it has to follow the lookups above. The close
    // button is not in it: EnableButtons then leaves that button alone, and ChapterSwitched times
    // it separately.
    if (buttonEffects.empty())
        buttonEffects = {playButtonEffect, nextButtonEffect, previousButtonEffect};
    ScaleToUi(gameObject());
    if (auto* box = chapterBox.get())
        box->Init();
    if (auto* count = memoryCount.get()) {
        count->Init();
        count->gameObject()->SetActive(false);
    }
    ShiftByMargin(ObjectOf(chapterBox), ScaleManager::leftMargin);
    ShiftByMargin(buttons.get(), ScaleManager::leftMargin);
    ShiftByMargin(levelBox.get(), ScaleManager::leftMargin);
    ShiftByMargin(ObjectOf(backButton), ScaleManager::rightMargin);
    ShiftByMargin(ObjectOf(memoryCount), ScaleManager::rightMargin);

    if (auto* b = playButton.get())
        b->onClick.AddListener([this] { Play(); });
    if (auto* b = previousLevelButton.get())
        b->onClick.AddListener([this] { PreviousLevel(); });
    if (auto* b = nextLevelButton.get())
        b->onClick.AddListener([this] { NextLevel(); });
    if (auto* b = backButton.get())
        b->onClick.AddListener([this] { GoBack(); });

    // A stored level outside the range is pulled in, so 0 becomes 1. The chapter is derived from
    // the clamped value to keep the pair consistent.
    currentLevel = std::clamp(Model::currentLevel, 1, maxLevels);
    currentChapter = ChapterManager::GetChapterFromLevel(currentLevel);
    // Paired with the Remove in OnDestroy; without that, an event could call into a destroyed
    // screen.
    EventManager::OnSystemEvent.Add(this, &LevelSelect::HandleSystemEvent);
    languageListener_.Listen([this] { UpdateLevelInfo(); });
    Hide(true);
}

void LevelSelect::OnDestroy() {
    EventManager::OnSystemEvent.Remove(this, &LevelSelect::HandleSystemEvent);
}

void LevelSelect::SetOrigin(bool fromGameplay, bool canGoBack) {
    // Both conditions are needed: coming from a level that can't be returned to, GoBack goes to
    // the start screen.
    fromGame = fromGameplay && canGoBack;
}

void LevelSelect::HandleSystemEvent(EventManager::SystemEventType type, EventPayload) {
    switch (type) {
    case Sys::OpenMainMenu:
        // -1 means no level is in progress: Show then keeps the current level, and the play button
        // never reads as a restart.
        playLevel = -1;
        Hide(false);
        break;
    case Sys::BackToGame:
        Hide(false);
        break;
    case Sys::ChapterInited:
        UpdateLevelInfo();
        break;
    case Sys::ChapterSwitched:
        // The buttons look enabled at once, but steps, Play and GoBack still return early until
        // `busy` is cleared a second later. The close button comes back after two seconds.
        Invoke(kUnlockCall, 1.0f, [this] { busy = false; });
        Invoke(kCloseColoursCall, 2.0f, [this] {
            if (auto* close = closeButtonEffect.get())
                close->Enable(true);
        });
        EnableButtons(true);
        if (auto* close = closeButtonEffect.get())
            close->Enable(false);
        UpdateLevelInfo();
        break;
    default:
        break;
    }
}

// The delay, in whole seconds, shifts the button, counter and line animations. The text refresh is
// not shifted and runs after 0.3 seconds.
void LevelSelect::Show(int delay, bool autoNext) {
    const auto d = static_cast<float>(delay);
    // Reopens on the level last started, even if the player had browsed elsewhere before.
    if (playLevel != -1)
        JumpToLevel(playLevel);
    // A hide that is still running must not switch the screen off under this show.
    CancelInvoke(kDeactivateCall);
    gameObject()->SetActive(true);
    SetActive(ObjectOf(memoryCount), true);
    SetActive(ObjectOf(backButton), true);
    if (auto* box = chapterBox.get())
        box->Show(0, 1);
    // Empties the texts so that those of the previous visit don't show until the refresh fills
    // them.
    for (auto* text : {levelNameText.get(), levelDescriptionText.get()})
        if (text)
            text->text.clear();
    Invoke("UpdateLevelInfo", 0.3f, [this] { UpdateLevelInfo(); });

    if (auto* b = playButtonEffect.get())
        b->Show(d + 0.5f);
    for (auto* b : {nextButtonEffect.get(), previousButtonEffect.get(), closeButtonEffect.get()})
        if (b)
            b->Show(d + 0.7f);

    if (auto* count = memoryCount.get()) {
        count->Show(d + 1);
        count->UpdateCount(Model::totalMemoriesCollected, Model::maxMemories);
        count->ShowLevelGlimpses(d + 1.5f);
    }
    if (auto* marker = levelIndicator.get())
        marker->CancelEffect();
    if (auto* rule = line.get()) {
        // A closing tween from Hide may still be waiting out its 0.7 second delay and would shrink
        // the line again after it has grown.
        engine::Tween::KillTweensOf(rule->transform());
        rule->transform()->SetLocalScale({0, 1, 1});
        engine::Tween::Scale(rule->transform(), engine::Vec3(1), 0.4f)
            .SetEase(engine::Ease::OutCubic)
            .SetDelay(d + 0.3f);
    }

    CancelAutoNext();
    // Advances only if the level just played is also the last one completed and has a successor.
    // With 13 levels, finishing 5 leads on to 6, while finishing 13 stays put, since a step from
    // there would wrap to 1.
    autoPlay = autoNext && playLevel < maxLevels && playLevel == Model::lastCompleteLevel;
    if (autoPlay) {
        EnableButtons(false);
        Invoke(kAutoNextCall, AUTO_NEXT_DELAY, [this] { NextLevel(); });
    }
    // Releases the lock that Play and GoBack leave set when they hand over to the game flow.
    busy = false;
}

void LevelSelect::Hide(bool instant) {
    // The instant form skips the animations and schedules nothing, which is what Init needs.
    if (instant) {
        gameObject()->SetActive(false);
        return;
    }
    if (auto* box = chapterBox.get())
        box->Hide(false);
    for (auto* text : {levelNameText.get(), levelDescriptionText.get()})
        if (text) {
            // Drops fades started by UpdateLevelInfo; its delayed fade-in would otherwise bring
            // the description back during the hide.
            engine::Tween::KillTweensOf(text);
            FadeGraphic(text, 0, 0.2f).SetEase(engine::Ease::InCubic);
        }
    if (auto* b = playButtonEffect.get())
        b->Hide(0.5f);
    for (auto* b : {nextButtonEffect.get(), previousButtonEffect.get()})
        if (b)
            b->Hide(0.7f);
    if (auto* b = closeButtonEffect.get())
        b->Hide(0);
    if (auto* marker = levelIndicator.get())
        marker->CancelEffect();
    if (auto* count = memoryCount.get())
        count->Hide(false, 0);
    if (auto* rule = line.get())
        engine::Tween::Scale(rule->transform(), engine::Vec3(0, 1, 1), 0.4f)
            .SetEase(engine::Ease::InCubic)
            .SetDelay(0.7f);
    Invoke(kDeactivateCall, 0.1f, [this] {
        SetActive(ObjectOf(memoryCount), false);
        SetActive(ObjectOf(backButton), false);
        gameObject()->SetActive(false);
    });
}

void LevelSelect::PreviousLevel() {
    StepLevel(-1);
}

void LevelSelect::NextLevel() {
    StepLevel(+1);
}

// Both arrows and the automatic advance come through here. The level wraps at both ends: with 13
// levels, 13 + 1 gives 14 and becomes 1, and 1 - 1 gives 0 and becomes 13.
void LevelSelect::StepLevel(int step) {
    if (busy)
        return;
    ReportUiEvent("NextLevel");
    // Any manual step ends a pending advance completely, in either direction.
    const bool wasAdvancing = autoPlay;
    CancelAutoNext();
    autoPlay = false;
    currentLevel += step;
    if (currentLevel > maxLevels)
        currentLevel = 1;
    if (currentLevel < 1)
        currentLevel = maxLevels;
    if (UpdateChapter()) {
        // Within one chapter no ChapterSwitched brings back the buttons greyed for the advance.
        if (wasAdvancing)
            EnableButtons(true);
        UpdateLevelInfo();
    }
}

// Sets level and chapter without loading anything. A following UpdateLevelInfo has an effect only
// if that chapter is already loaded.
void LevelSelect::JumpToLevel(int level) {
    currentLevel = std::clamp(level, 1, maxLevels);
    currentChapter = ChapterManager::GetChapterFromLevel(currentLevel);
}

// Returns true if the level lies in the current chapter and the caller can refresh now. False
// means a load is scheduled and the refresh follows with the chapter events.
bool LevelSelect::UpdateChapter() {
    const int chapter = ChapterManager::GetChapterFromLevel(currentLevel);
    if (chapter == currentChapter)
        return true;
    currentChapter = chapter;
    busy = true;
    if (auto* marker = levelIndicator.get())
        marker->SetLoadingMode();
    EnableButtons(false);
    // The chapter is captured by value, so the delayed call loads the one chosen here whatever
    // `currentChapter` holds by then.
    Invoke(kLoadChapterCall, 0.6f, [this, chapter] {
        if (world)
            world->LoadChapter(chapter);
    });
    return false;
}

void LevelSelect::UpdateLevelInfo() {
    // During a chapter change `currentChapter` already names the new chapter, so a refresh asked
    // for too early, for example by a language change, ends here. ChapterInited and
    // ChapterSwitched ask again.
    if (!world || !world->IsChapterLoaded(currentChapter))
        return;
    if (auto* title = chapterNameText.get())
        title->text = ChapterTitle();
    const std::string name = LevelName();
    if (auto* text = levelNameText.get()) {
        text->text = engine::ToUpperUtf8(std::to_string(currentLevel) + ". " + name);
        // Hide fades this text to zero, so it has to be made opaque again.
        text->SetAlpha(1);
        // On an inactive screen the full name set above stays; otherwise it is typed out. The
        // earlier routine is stopped first, or two would write to the same text in turn.
        if (gameObject()->activeInHierarchy()) {
            StopRoutine(typewriter_);
            typewriter_ = StartRoutine(TypeLevelName(std::to_string(currentLevel) + "." + name));
        }
    }
    if (auto* description = levelDescriptionText.get()) {
        engine::Tween::KillTweensOf(description);
        // Fades out over 0.2 seconds, swaps the text while it is invisible, and fades in from 0.6
        // seconds on. The kill above keeps fades of an earlier step from mixing in.
        FadeGraphic(description, 0, 0.2f).SetEase(engine::Ease::InCubic).OnComplete([this] {
            SetLevelDescription();
        });
        FadeGraphic(description, 1, 0.6f).SetEase(engine::Ease::OutCubic).SetDelay(0.6f);
    }
    UpdateLevelIndicator();
    UpdateLevelAvailability();
    world->FocusOnLevel(currentChapter, currentLevel);
    UpdateMemoryCount();
}

// The name is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
engine::Routine LevelSelect::TypeLevelName(std::string name) {
    std::string typed;
    if (auto* text = levelNameText.get())
        text->text.clear();
    for (const std::string& letter : CodePoints(name)) {
        co_await engine::Wait{textSpeed};
        typed += letter;
        if (auto* text = levelNameText.get())
            text->text = engine::ToUpperUtf8(typed);
    }
}

std::string LevelSelect::ChapterTitle() const {
    // Chapter 3 reads index 2, by default "III". A chapter beyond the list shows its number, and
    // chapter 0 does too, since -1 turns into a huge unsigned index.
    const auto index = static_cast<size_t>(currentChapter - 1);
    const std::string suffix =
        index < chapterSuffix.size() ? chapterSuffix[index] : std::to_string(currentChapter);
    return engine::ToUpperUtf8(Language::GetText("chapter")) + " " + suffix;
}

std::string LevelSelect::LevelName() const {
    return Language::GetText("levelName" + std::to_string(currentLevel));
}

void LevelSelect::SetLevelDescription() {
    // Reads `currentLevel` when the fade-out ends, so the text belongs to the level chosen at that
    // moment.
    if (auto* text = levelDescriptionText.get())
        text->text = Language::GetText("levelDescription" + std::to_string(currentLevel));
}

void LevelSelect::UpdateLevelIndicator() {
    auto* marker = levelIndicator.get();
    engine::GameObject* anchor = world ? world->LevelAnchor(currentChapter, currentLevel) : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!marker || !anchor || !camera)
        return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(anchor->transform()->position());
    engine::Transform* parent = marker->transform()->parent();
    // The depth is dropped and the pixel position is taken as a point on the canvas, then
    // converted to the space of the marker's parent.
    const engine::Vec3 onCanvas{screen.x, screen.y, 0};
    marker->ShowAtPosition(parent ? parent->InverseTransformPoint(onCanvas) : onCanvas);
}

void LevelSelect::UpdateLevelAvailability() {
    // With level 4 last started, level 4 offers a restart and level 5 offers play. A pending
    // advance never offers a restart.
    const bool restart = currentLevel == playLevel && !autoPlay;
    const std::string key = restart ? "restartButton" : "playButton";
    if (playLevel != -1 && !autoPlay)
        ReportUiEvent(key + "Text");
    if (auto* localizator = playButtonLocalizator.get()) {
        localizator->textId = key;
        localizator->SetText();
    }
    // Runs after EnableButtons when a step or a chapter switch refreshes the screen, so this line
    // has the last word on the play button.
    if (auto* b = playButtonEffect.get())
        b->Enable(!autoPlay);
}

void LevelSelect::UpdateMemoryCount() {
    auto* count = memoryCount.get();
    if (!count)
        return;
    if (currentLevel > kLastLevelWithMemories) {
        count->SetState(MemoryCount::MemoryCountState::AllCollected);
        return;
    }
    if (auto* row = count->levelGlimpses.get())
        row->SetValue(Model::GetLevelMemoryCount(currentLevel));
    count->SetState(MemoryCount::MemoryCountState::Normal);
}

void LevelSelect::Play() {
    if (busy || autoPlay)
        return;
    // Stays set after the level starts, so a second tap can't start it twice; the next Show clears
    // it.
    busy = true;
    playLevel = currentLevel;
    ReportUiEvent("Play");
    if (auto* flow = Services().flow.get())
        flow->StartLevel(currentLevel);
}

void LevelSelect::GoBack() {
    if (busy)
        return;
    busy = true;
    if (!fromGame) {
        ReportUiEvent("GotoStartscreen");
        if (auto* flow = Services().flow.get())
            flow->GotoStartscreen();
        return;
    }
    engine::Log::Info("playLevel " + std::to_string(playLevel));
    // Undoes any browsing, so the screen points at the running level again before the game
    // resumes.
    JumpToLevel(playLevel);
    UpdateLevelInfo();
    ReportUiEvent("BackToGame");
    if (auto* flow = Services().flow.get())
        flow->BackToGame();
}

void LevelSelect::EnableButtons(bool flag) {
    for (auto& effect : buttonEffects)
        if (auto* b = effect.get())
            b->Enable(flag);
}

void LevelSelect::CancelAutoNext() {
    // Drops only the timer. `autoPlay` is left to the callers: StepLevel clears it and Show works
    // it out anew.
    CancelInvoke(kAutoNextCall);
}
