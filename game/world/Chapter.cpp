/*
 * Runs one chapter scene from its first enabling to its destruction. InitChapter leaves the levels
 * disabled and announces the chapter; StartLevel then picks the played level, and system events
 * pause and resume it. The fields level and active carry that state: level 0 means nothing has
 * been started, which turns pausing and resuming into no-ops, and active tells a running chapter
 * from a paused one.
 */
#include "game/world/Chapter.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/nav/scene/NavSurface.h"
#include "engine/render/Camera.h"
#include "game/audio/Sounds.h"
#include "game/core/Flash.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/world/IGameCamera.h"
#include "game/world/IGestures.h"
#include "game/world/IInventoryAccess.h"
#include "game/world/ILevelHud.h"
#include "game/world/InterfaceLookup.h"
#include "game/world/Level.h"

using Sys = EventManager::SystemEventType;

namespace {
constexpr const char* kShowUiCall = "ShowUI";
constexpr float kShowUiDelay = 0.2f;

ILevelHud* Hud() {
    return Services().hud.get();
}
} // namespace

void Chapter::ObjectState::SetData(engine::GameObject* object, bool target) {
    sceneObject = object;
    targetState = target;
}

// The current state has to be read before the target state is forced, or Load would have nothing
// to go back to.
void Chapter::ObjectState::Save() {
    engine::GameObject* object = sceneObject.get();
    if (!object)
        return;
    state_ = object->activeSelf();
    object->SetActive(targetState);
    saved_ = true;
}

// Does nothing until Save has run, so resuming a chapter that was never paused leaves its objects
// as the scene set them.
void Chapter::ObjectState::Load() {
    if (engine::GameObject* object = sceneObject.get(); object && saved_)
        object->SetActive(state_);
}

// The saved state is left out, since it only has meaning while the game runs.
void Chapter::ObjectState::Reflect(engine::FieldVisitor& v) {
    v.Field("sceneObject", sceneObject);
    v.Field("targetState", targetState);
}

// Places count from 1, so place 1 is levels[0]. Place 0, the value of level before any start,
// gives null.
Level* Chapter::LevelAt(int place) const {
    if (place < 1 || place > static_cast<int>(levels.size()))
        return nullptr;
    return levels[static_cast<size_t>(place - 1)].get();
}

IGameCamera* Chapter::camera() const {
    return FindInterface<IGameCamera>(gameCamera.get());
}

// Later enables must not repeat the setup, which would disable the levels and announce the chapter
// again.
void Chapter::OnEnable() {
    if (initialised_)
        return;
    initialised_ = true;
    InitChapter();
}

void Chapter::InitChapter() {
    instance = this;
    for (auto& ref : levels)
        if (Level* lvl = ref.get())
            lvl->Disable();
    if (IGameCamera* cam = camera())
        cam->Init(gameCamera->GetComponentInChildren<engine::Camera>(true));
    // Removing first keeps a single subscription if InitChapter runs more than once.
    EventManager::OnSystemEvent.Remove(this, &Chapter::HandleSystemEvent);
    EventManager::OnSystemEvent.Add(this, &Chapter::HandleSystemEvent);
    // Comes last because listeners act on it at once: ChapterManager records the chapter and may
    // activate it and start the initial level during this call.
    EventManager::FireSystemEvent(Sys::ChapterInited, static_cast<engine::Object*>(this));
}

void Chapter::ActivateChapter(bool flag) {
    if (flag)
        instance = this;
    if (engine::GameObject* shown = content.get())
        shown->SetActive(flag);
}

// Takes a level number counted through the whole game, three to a chapter, and gives an index from
// 0: level 5 in chapter 2 is 5 - 6 + 2 = 1.
void Chapter::FocusOnLevel(int levelId) {
    levelOnFocus = levelId - 3 * id + 2;
}

// Here levelId is the place within the chapter, 1 to 3, unlike in FocusOnLevel.
void Chapter::StartLevel(int levelId) {
    level = levelId;
    levelOnFocus = levelId - 1;
    if (Level* lvl = LevelAt(levelId))
        lvl->Init();
    active = true;
    if (ILevelHud* hud = Hud()) {
        hud->SetOverlay(id == 1 && levelId == 3 ? 1 : 0);
        hud->Clear();
    }
    if (auto* bar = Services().inventoryBar.get())
        bar->Clear();
    if (auto* gestures = Services().gestures.get())
        gestures->Enable(true);
    Invoke(kShowUiCall, kShowUiDelay, [this] { ShowUI(); });
}

void Chapter::ShowUI() {
    ILevelHud* hud = Hud();
    if (!hud)
        return;
    hud->Show(true);
    // The intro keeps the screen to itself.
    if (id == 5 && level == 2)
        hud->Hide(true);
}

// Each subscribed chapter gets these events; one with no started level ignores the resume because
// its level is 0.
void Chapter::HandleSystemEvent(Sys type, EventPayload data) {
    if ((type == Sys::OpenLevelSelect || type == Sys::OpenMainMenu) && active)
        PauseChapter();
    else if (type == Sys::FlashIn && data.AsInt() == static_cast<int>(Flash::FlashType::BackToGame))
        UnPauseChapter();
}

void Chapter::StartAmbience() {
    if (auto* sounds = Sounds::instance.get()) {
        sounds->PlayAmbienceEffects(ambientSounds, ambineceEffectsVolume);
        sounds->PlayAmbienceMusic(ambienceMusic, ambineceMusicVolume);
    }
}

void Chapter::PauseChapter() {
    if (level == 0)
        return;
    if (Level* lvl = playedLevel()) {
        lvl->Activate(false);
        lvl->Zoom(false);
        StartAmbience();
    }
    // Saving twice would record the forced state as the original: an object that was on and is
    // held off would stay off after resuming.
    if (active) {
        active = false;
        for (auto& entry : tansitionObjects)
            entry.Save();
    }
}

void Chapter::UnPauseChapter() {
    if (level == 0)
        return;
    if (Level* lvl = playedLevel()) {
        lvl->Activate(true);
        lvl->Zoom(true);
    }
    if (!active) {
        Invoke(kShowUiCall, kShowUiDelay, [this] { ShowUI(); });
        active = true;
    }
    for (auto& entry : tansitionObjects)
        entry.Load();
}

// The old navigation data goes even when no level is played, which leaves none at all.
void Chapter::BuildNavigation() {
    engine::NavSurface::RemoveAllNavMeshData();
    Level* lvl = playedLevel();
    if (!lvl)
        return;
    lvl->EnableFloor(true);
    // The floors draw nothing; the surfaces build from their area meshes whether shown or not.
    for (auto& object : lvl->floor)
        if (object)
            if (auto* surface = object->GetComponent<engine::NavSurface>())
                surface->BuildNavMesh();
}

// Only this chapter's levels have a position: in chapter 3, level 9 gives place 2 and so
// LevelAt(3), while level 10 gives 3 and null.
engine::GameObject* Chapter::GetLevelPosition(int levelId) const {
    const int place = levelId - 3 * id + 2;
    if (place < 0 || place > 2)
        return nullptr;
    Level* lvl = LevelAt(place + 1);
    return lvl ? lvl->levelLocation.get() : nullptr;
}

void Chapter::FloorDown(const engine::PointerEventData& data) {
    floorData_ = data;
    hasFloorData_ = true;
}

// The level gets the data of the press that began the tap, if there was one. It is used up here,
// so a later click without a press falls back to its own data.
void Chapter::FloorClicked(const engine::PointerEventData& data) {
    if (Level* lvl = playedLevel())
        lvl->FloorClicked(hasFloorData_ ? floorData_ : data);
    hasFloorData_ = false;
}

void Chapter::OnDestroy() {
    EventManager::OnSystemEvent.Remove(this, &Chapter::HandleSystemEvent);
}

void Chapter::Reflect(engine::FieldVisitor& v) {
    v.Field("levels", levels);
    v.Field("content", content);
    v.Field("player", player);
    v.Field("gameCamera", gameCamera);
    v.Field("id", id);
    v.Field("musicVolume", musicVolume);
    v.Field("ambientSounds", ambientSounds);
    v.Field("ambienceMusic", ambienceMusic);
    v.Field("ambineceMusicVolume", ambineceMusicVolume);
    v.Field("ambineceEffectsVolume", ambineceEffectsVolume);
    v.List("tansitionObjects", tansitionObjects);
}
