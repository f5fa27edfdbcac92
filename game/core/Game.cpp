/*
 * Takes one level from its start to its completion. StartLevel splits a global level number into a
 * chapter and a place in it and asks the chapter manager for that level; the level itself begins
 * in DoLevelStart, once a ChapterInited event arrives. LevelComplete goes the other way, from
 * chapter and place back to the global number, records the result and hands over to Main. Init has
 * to run first, since it registers the event handler.
 */
#include "game/core/Game.h"

#include "engine/assets/FieldVisitor.h"
#include "game/audio/Sounds.h"
#include "game/core/GameServices.h"
#include "game/core/Main.h"
#include "game/core/Model.h"
#include "game/core/SaveLoad.h"
#include "game/platform/AnalyticsManager.h"
#include "game/world/Chapter.h"
#include "game/world/ChapterManager.h"
#include "game/world/IInventoryAccess.h"
#include "game/world/ILevelHud.h"
#include "game/world/IWindowManager.h"
#include "game/world/InterfaceLookup.h"
#include "game/world/LevelNumbering.h"

using Sys = EventManager::SystemEventType;

ILevelHud* Game::hud() const {
    return FindInterface<ILevelHud>(levelUi.get());
}
IInventoryAccess* Game::inventoryAccess() const {
    return FindInterface<IInventoryAccess>(inventory.get());
}

void Game::Init() {
    Services().hud.Set(hud(), levelUi.get());
    Services().inventoryBar.Set(inventoryAccess(), inventory.get());
    gameObject()->SetActive(true);
    if (auto* canvas = uiCanvas.get())
        canvas->SetActive(false);
    if (auto* h = hud())
        h->Init();
    if (auto* bar = inventoryAccess())
        bar->Init();
    // Removing first keeps the handler registered once, even when Init runs again.
    EventManager::OnSystemEvent.Remove(this, &Game::HandleSystemEvent);
    EventManager::OnSystemEvent.Add(this, &Game::HandleSystemEvent);
}

void Game::StartLevel(int levelId) {
    if (auto* canvas = uiCanvas.get())
        canvas->SetActive(true);
    if (auto* h = hud())
        h->Hide(true);
    chapter_ = LevelNumbering::ChapterOf(levelId);
    level = LevelNumbering::PlaceInChapter(levelId);
    // The returned flag decides whether a later ChapterInited starts the level.
    if (auto* manager = ChapterManager::instance.get())
        startLevelAfterLoad = manager->StartLevel(chapter_, level, true);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::LEVEL_START + std::to_string(levelId));
}

void Game::HandleSystemEvent(Sys type, EventPayload) {
    if (type == Sys::ChapterInited && startLevelAfterLoad)
        DoLevelStart();
}

void Game::DoLevelStart() {
    Chapter* target = ChapterManager::GetChapter(chapter_);
    if (!target)
        return; // its chapter has not reported itself yet: wait for the next ChapterInited
    // Cleared before the level starts, so a further ChapterInited does not start it a second time.
    startLevelAfterLoad = false;
    if (auto* main = Main::instance.get())
        main->location = Main::Location::GAME;
    target->StartLevel(level);
}

void Game::LevelComplete() {
    if (auto* s = Services().sounds.get())
        s->Play("LevelTransition", 0.5f);
    auto* main = Main::instance.get();
    if (auto* windows = Services().windows.get())
        windows->CloseWindow(true);
    const int global = LevelNumbering::Global(chapter_, level);
    // The save file is written only when the model returns true for this level.
    if (Model::LevelComplete(global))
        SaveLoad::Save();
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::LEVEL_COMPLETE + std::to_string(global));
    // The last level has no successor in the list, so the player goes to the start screen with the
    // MORE window and ContinueAfterLevel is not reached.
    if (global == Model::NUMBER_OF_LEVELS) {
        if (main) {
            main->GotoStartscreen();
            main->OpenWindow(IWindowManager::WindowType::MORE, false);
        }
        return;
    }
    ContinueAfterLevel();
}

void Game::ContinueAfterLevel() {
    if (auto* main = Main::instance.get())
        main->GotoLevelSelect(true, false, true);
}

// Takes a chapter and a place within it, not a global number, and only records them; the level is
// not started here. While busy is set the call is dropped.
void Game::GotoLevel(int chapterId, int levelId) {
    if (busy)
        return;
    if (auto* canvas = uiCanvas.get())
        canvas->SetActive(true);
    chapter_ = chapterId;
    level = levelId;
}

void Game::Reflect(engine::FieldVisitor& v) {
    v.Field("busy", busy);
    v.Field("level", level);
    v.Field("uiCanvas", uiCanvas);
    v.Field("levelUi", levelUi);
    v.Field("inventory", inventory);
}
