/*
 * Loads chapter scenes next to the main scene, shows one chapter at a time and unloads those no
 * longer needed. A load runs from LoadChapter through OnSceneLoaded to the chapter's ChapterInited
 * event; the first chapter is then shown directly, later ones once a fade has covered the screen.
 * The chapter shown (currentChapter) and the one being played (playChapter, -1 for none) are
 * tracked apart, so the player can browse while a game is kept. Init has to run first, as it sizes
 * the tables and sets the flag the loading and event code checks.
 */
#include "game/world/ChapterManager.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/audio/Sounds.h"
#include "game/core/Flash.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/world/Chapter.h"
#include "game/world/LevelNumbering.h"

using Sys = EventManager::SystemEventType;
using FlashType = Flash::FlashType;

std::vector<engine::Ref<Chapter>> ChapterManager::chapters;
bool ChapterManager::inited = false;

namespace {
constexpr const char* kMainSceneName = "Main";
constexpr float kUncoverDelay = 0.2f;

// Looks the pointer up in the scene list before reading through it, because scenes_ keeps its
// entries after a scene is unloaded. A scene on its way out counts as not loaded.
bool IsLoaded(const engine::Scene* scene) {
    auto& manager = engine::Engine::current().scenes();
    for (int i = 0; i < manager.sceneCount(); ++i)
        if (manager.GetSceneAt(i) == scene)
            return !scene->isUnloading();
    return false;
}
} // namespace

void ChapterManager::Init() {
    instance = this;
    chapters.assign(static_cast<size_t>(numChapters), {});
    scenes_.assign(static_cast<size_t>(numChapters), nullptr);
    // This listener is never taken off the list, so it is added once per manager. It holds a Ref
    // instead of this, and does nothing once the manager is gone.
    if (!listeningToScenes_) {
        listeningToScenes_ = true;
        engine::Ref<ChapterManager> self(this);
        engine::Engine::current().scenes().sceneLoaded.push_back(
            [self](engine::Scene* scene, engine::LoadSceneMode) {
                if (auto* manager = self.get())
                    manager->OnSceneLoaded(scene);
            });
    }
    EventManager::OnSystemEvent.Remove(this, &ChapterManager::HandleSystemEvent);
    EventManager::OnSystemEvent.Add(this, &ChapterManager::HandleSystemEvent);
    engine::Ref<ChapterManager> self(this);
    // Sounds gets 0 rather than -1 when there is no current chapter.
    Sounds::currentChapter = [self] { return self ? std::max(self->currentChapter, 0) : 0; };
    Sounds::describeChapter = [](const EventPayload& data) -> std::optional<Sounds::ChapterAudio> {
        const Chapter* chapter = data.As<Chapter>();
        if (!chapter)
            return std::nullopt;
        return Sounds::ChapterAudio{chapter->id,
                                    chapter->level,
                                    chapter->musicVolume,
                                    chapter->ambientSounds,
                                    chapter->ambienceMusic,
                                    chapter->ambineceMusicVolume,
                                    chapter->ambineceEffectsVolume};
    };
    inited = true;
}

// A manager that has been replaced as the instance must not clear the flag its successor relies
// on.
void ChapterManager::OnDestroy() {
    if (instance == this)
        inited = false;
}

int ChapterManager::GetChapterFromLevel(int level) {
    return LevelNumbering::ChapterOf(level);
}

Chapter* ChapterManager::GetChapter(int chapterId) {
    if (chapterId < 1 || chapterId > static_cast<int>(chapters.size()))
        return nullptr;
    return chapters[static_cast<size_t>(chapterId - 1)].get();
}

engine::Scene* ChapterManager::SceneOf(int chapterId) const {
    if (chapterId < 1 || chapterId > static_cast<int>(scenes_.size()))
        return nullptr;
    engine::Scene* scene = scenes_[static_cast<size_t>(chapterId - 1)];
    return IsLoaded(scene) ? scene : nullptr;
}

// Requests made while a load is running are dropped; loading_ is cleared only when a chapter
// reports ChapterInited. The second argument has no effect.
void ChapterManager::LoadChapter(int chapterId, bool) {
    if (!inited || loading_ || chapterId < 1 || chapterId > numChapters)
        return;
    oldChapter = currentChapter;
    currentChapter = chapterId;
    // A chapter whose scene is still loaded (the played one, kept while the player browses) is
    // switched to behind a fade; loading it again would put two of it side by side.
    if (chapterId != oldChapter && SceneOf(chapterId) && GetChapter(chapterId)) {
        // Nothing is switched yet: HandleFlashIn does it when this fade has covered the screen.
        if (auto* fader = flash.get())
            fader->StartFlash(FlashType::LoadChapter, 0);
        return;
    }
    loading_ = true;
    // The chapter id doubles as the scene's build index, which OnSceneLoaded uses to file the
    // scene: index 2 goes to scenes_[1].
    engine::Engine::current().scenes().LoadSceneAsync(chapterId, engine::LoadSceneMode::Additive);
}

void ChapterManager::OnSceneLoaded(engine::Scene* scene) {
    if (!inited || !scene)
        return;
    const int index = scene->buildIndex();
    // Recorded before anything of the new scene wakes up, so an unload that runs while it
    // initialises already knows which scene is the current chapter's.
    if (index >= 1 && index <= numChapters)
        scenes_[static_cast<size_t>(index - 1)] = scene;
    EventManager::FireSystemEvent(Sys::ChapterLoaded, currentChapter);
}

// Only notes what is to be played and, if asked, starts the Reload fade. The reload that follows
// acts on currentChapter, which is not changed here.
bool ChapterManager::StartLevel(int chapter, int level, bool showFlash) {
    playChapter = chapter;
    playLevel = level;
    if (showFlash)
        if (auto* fader = flash.get())
            fader->StartFlash(FlashType::Reload, 0);
    return true;
}

// The scroll choice is kept until the fade has covered the screen, when HandleFlashIn passes it to
// the flow.
void ChapterManager::GameToLevelSelect(bool autoScroll) {
    autoScroll_ = autoScroll;
    if (auto* fader = flash.get())
        fader->StartFlash(FlashType::GameToLevelSelect, 0);
}

void ChapterManager::HandleSystemEvent(Sys type, EventPayload data) {
    if (!inited)
        return;
    switch (type) {
    case Sys::OpenMainMenu:
        // Without a game in progress there is nothing to drop, so the chapter is not reloaded.
        if (playChapter != -1) {
            playChapter = -1;
            if (auto* fader = flash.get())
                fader->StartFlash(FlashType::Reload, 0);
        }
        break;
    case Sys::BackToGame:
        // Returns from browsing to the played chapter: with 4 shown and 2 played, oldChapter
        // becomes 4 and currentChapter 2. The switch itself waits for the BackToGame fade.
        if (playChapter != -1) {
            oldChapter = currentChapter;
            currentChapter = playChapter;
        }
        break;
    case Sys::ChapterInited:
        if (auto* chapter = data.As<Chapter>()) {
            loading_ = false;
            if (chapter->id >= 1 && chapter->id <= numChapters)
                chapters[static_cast<size_t>(chapter->id - 1)] = chapter;
            // The first chapter has no earlier one to hide, so it is switched to without a fade
            // and the flow starts the initial level.
            const bool first = !initialChpaterLoaded_;
            initialChpaterLoaded_ = true;
            if (!first) {
                if (auto* fader = flash.get())
                    fader->StartFlash(FlashType::LoadChapter, 0);
            } else {
                SwitchActiveChapters();
                if (auto* flow = Services().flow.get())
                    flow->StartInitialLevel();
            }
        }
        break;
    case Sys::FlashIn:
        HandleFlashIn(data.AsInt());
        break;
    case Sys::FlashOut:
        // Once the cover lifts, leftover chapters are unloaded, but the played one is kept for a
        // return to it.
        if (data.AsEnum<FlashType>() != FlashType::Intro)
            UnloadChapters(true);
        break;
    default:
        break;
    }
}

// Runs when a fade has fully covered the screen, so scenes can change unseen.
void ChapterManager::HandleFlashIn(int flashType) {
    switch (static_cast<FlashType>(flashType)) {
    case FlashType::GameToLevelSelect:
        if (auto* flow = Services().flow.get())
            flow->DoTransferToLevelSelect(autoScroll_);
        UncoverAfterSwitch();
        break;
    case FlashType::Reload:
        // A load already under way brings a fresh chapter and lifts the cover when it is ready.
        if (loading_)
            break;
        if (engine::Scene* scene = SceneOf(currentChapter))
            engine::Engine::current().scenes().UnloadSceneAsync(scene);
        // Asking for the current chapter makes oldChapter equal to it, which skips the
        // already-loaded branch and forces a real load. The cover stays until the new chapter's
        // own fade.
        LoadChapter(currentChapter);
        break;
    case FlashType::LoadChapter:
    case FlashType::BackToGame:
        // The switch comes first, so that the chapter to keep is active before the others are
        // unloaded.
        SwitchActiveChapters();
        UnloadChapters(true);
        UncoverAfterSwitch();
        break;
    default:
        // Other fades (the outro's among them) belong to their own listeners and keep their cover.
        break;
    }
}

void ChapterManager::UncoverAfterSwitch() {
    if (auto* fader = flash.get())
        fader->FlashOut(kUncoverDelay);
}

void ChapterManager::ActivateChapter(int chapterId, bool flag) {
    if (Chapter* chapter = GetChapter(chapterId))
        chapter->ActivateChapter(flag);
}

void ChapterManager::SwitchActiveChapters() {
    // After a reload both ids are the same, and the chapter should not be turned off just to be
    // turned on again.
    if (oldChapter != currentChapter)
        ActivateChapter(oldChapter, false);
    ActivateChapter(currentChapter, true);
    if (engine::Scene* scene = SceneOf(currentChapter))
        engine::Engine::current().scenes().SetActiveScene(scene);
    EventManager::FireSystemEvent(Sys::ChapterSwitched,
                                  static_cast<engine::Object*>(GetChapter(currentChapter)));
}

// Hides the content of each chapter but the current one, the played one included, then unloads
// scenes. With 4 current, 2 played and skipPlayChapter set, the main scene and the scenes of 2 and
// 4 remain.
void ChapterManager::UnloadChapters(bool skipPlayChapter) {
    if (currentChapter == -1)
        return;
    for (int id = 1; id <= numChapters; ++id)
        if (id != currentChapter)
            ActivateChapter(id, false);
    auto& manager = engine::Engine::current().scenes();
    // Scenes are collected first, so that unloading cannot shift the list while it is walked by
    // index.
    std::vector<engine::Scene*> toUnload;
    for (int i = 0; i < manager.sceneCount(); ++i) {
        engine::Scene* scene = manager.GetSceneAt(i);
        if (scene->name() == kMainSceneName || scene == SceneOf(currentChapter) || scene->isUnloading())
            continue;
        if (skipPlayChapter && playChapter != -1 && scene == SceneOf(playChapter))
            continue;
        toUnload.push_back(scene);
    }
    for (engine::Scene* scene : toUnload)
        manager.UnloadSceneAsync(scene);
}

// Clears out all scenes but the main one, whatever chapter is current or played.
void ChapterManager::UnloadTestScenes() {
    auto& manager = engine::Engine::current().scenes();
    std::vector<engine::Scene*> toUnload;
    for (int i = 0; i < manager.sceneCount(); ++i)
        if (manager.GetSceneAt(i)->name() != kMainSceneName)
            toUnload.push_back(manager.GetSceneAt(i));
    for (engine::Scene* scene : toUnload)
        manager.UnloadSceneAsync(scene);
}

// numChapters must have its value before Init, which sizes both chapter tables from it.
void ChapterManager::Reflect(engine::FieldVisitor& v) {
    v.Field("numChapters", numChapters);
    v.Field("flash", flash);
}
