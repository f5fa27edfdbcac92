/*
 * Runs one playable level: it places the player, opens and closes close-up views, plays cut
 * scenes, routes taps to the player's movement and leads into the outro. currentView is the
 * central state, null when no view is open; OpenView, GoBack and OpenMainCamera change it. Steps
 * that wait for a camera flight or a shot are named timers that look at the level's state again
 * when they fire. Init has to come first, because it registers the camera, subscribes the event
 * handlers and finds the player's agent.
 */
#include "game/world/Level.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/Sounds.h"
#include "game/components/BaseComponent.h"
#include "game/components/PointerOverUi.h"
#include "game/components/SceneServices.h"
#include "game/components/View.h"
#include "game/core/Flash.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/core/Model.h"
#include "game/core/Settings.h"
#include "game/interaction/Interactable.h"
#include "game/text/Language.h"
#include "game/world/Chapter.h"
#include "game/world/CutScene.h"
#include "game/world/IGestures.h"
#include "game/world/IInventoryAccess.h"
#include "game/world/ILevelHud.h"
#include "game/world/IPlayerMovement.h"
#include "game/world/IWindowManager.h"
#include "game/world/InterfaceLookup.h"
#include "game/world/LevelNumbering.h"

#include <algorithm>

using Sys = EventManager::SystemEventType;
using LevelEvent = EventManager::LevelEventType;
using CameraMode = IGameCamera::CameraMode;

namespace {
constexpr const char* kOpenViewCompleteCall = "OpenViewComplete";
constexpr const char* kEndCutSceneCall = "EndCutScene";
constexpr const char* kEndStaticCutSceneCall = "EndStaticCutScene";
constexpr const char* kOpenCutSceneCall = "OpenCutScene";
// Pop-ups have no flight to wait for, but the delay still sends them through the timer, so
// OpenViewComplete runs after OpenView has returned.
constexpr float kPopupOpenDelay = 0.0001f;
// Also the longest extra wait, roughly, between a paused level becoming active again and its
// overdue call.
constexpr float kPausedRetryDelay = 0.1f;
constexpr float kOutroCameraDamping = 0.2f;
constexpr float kOutroCameraDistance = 40;
constexpr float kOutroFadeAddition = 2;
constexpr float kOutroTextDuration = 10;

// Null when no recogniser is registered; GestureInProgress then reports false and taps go through.
IGestureState* Gestures() {
    return Services().gestures.get();
}
} // namespace

// ---- lookups ---------------------------------------------------------------------------------

View* Level::GetView(int viewId) const {
    // Ids are indexes into views: with four views, 0 to 3 can match, while -1 or 4 gives null. An
    // entry whose view is unset gives null too, so callers test the result and not the id.
    if (viewId < 0 || viewId >= static_cast<int>(views.size()))
        return nullptr;
    return views[static_cast<size_t>(viewId)].get();
}

Interactable* Level::GetInteractable(int interactableId) const {
    if (interactableId < 0 || interactableId >= static_cast<int>(interactables.size()))
        return nullptr;
    return interactables[static_cast<size_t>(interactableId)].get();
}

// The level's own gameCamera wins over the chapter's camera. With neither the result is null, and
// callers skip their camera step.
IGameCamera* Level::camera() const {
    if (auto* own = FindInterface<IGameCamera>(gameCamera.get()))
        return own;
    auto* chapter = Chapter::instance.get();
    return chapter ? chapter->camera() : nullptr;
}

ILevelHud* Level::hud() const {
    return Services().hud.get();
}

// Looked up again on each call, so it follows the player that InitPlayer may have taken from the
// chapter.
IPlayerMovement* Level::playerMovement() const {
    return FindInterface<IPlayerMovement>(player.get());
}

// Without a camera this is false for whatever mode is asked, so the Zooming and CutScene locks in
// CanWalk and GoBack do not hold then.
bool Level::IsCameraIn(CameraMode mode) const {
    auto* cam = camera();
    return cam && cam->mode() == mode;
}

bool Level::GestureInProgress() const {
    auto* gestures = Gestures();
    return gestures && gestures->IsGestureActive();
}

// ---- start and stop --------------------------------------------------------------------------

void Level::Init() {
    instance = this;
    if (IGameCamera* cam = camera())
        Services().camera.Set(cam, dynamic_cast<const engine::Object*>(cam));
    active = true;
    for (auto& ref : views)
        if (View* view = ref.get()) {
            view->level = this;
            view->Init();
        }
    // Removing first keeps a repeated Init from registering the handlers twice, which would handle
    // one event two times.
    Subscribe(false);
    Subscribe(true);
    InitPlayer();
    for (auto& object : objectsToHide)
        if (object)
            object->SetActive(false);
    // Runs after objectsToHide, so an object listed in both ends up visible.
    for (auto& object : objectsToShow)
        if (object)
            object->SetActive(true);
    for (size_t i = 0; i < interactables.size(); ++i)
        EnableInteractable(static_cast<int>(i), true);
    for (auto& component : components)
        if (component)
            component->Enable(true, true);
    if (auto* cam = camera()) {
        // The offset takes two lookups: the level id selects a preset number, and that number
        // selects the vector. With levelFollowOffset[3] = 2, level 3 gets
        // followCameraOffsetPresets[2]. Missing settings or an index out of range leave the zero
        // offset, and the camera is started all the same.
        engine::Vec3 offset{0};
        if (const Settings* settings = Settings::instance;
            settings && id >= 0 && id < static_cast<int>(settings->levelFollowOffset.size())) {
            const int preset = settings->levelFollowOffset[static_cast<size_t>(id)];
            if (preset >= 0 && preset < static_cast<int>(settings->followCameraOffsetPresets.size()))
                offset = settings->followCameraOffsetPresets[static_cast<size_t>(preset)];
        }
        cam->StartLevel(offset);
    }
    if (auto* h = hud()) {
        h->HideBackButton();
        h->ResetHelpButton();
    }
    if (id != LevelNumbering::kIntroLevel)
        StartAmbience();
    if (auto* h = hud())
        h->ShowHelpButton();
}

// Falls back to the chapter's player and stores it in player, because playerMovement reads that
// member. Without a player nothing is placed and the agent is left alone.
void Level::InitPlayer() {
    if (!player)
        if (auto* chapter = Chapter::instance.get())
            player = chapter->player;
    engine::GameObject* body = player.get();
    if (!body)
        return;
    playerAgent = body->GetComponent<engine::NavMeshAgent>();
    // Needs playerAgent from the line above, since SetWalkableAreas does nothing while it is null.
    SetWalkableAreas(startNavigationMask);
    if (auto* agent = playerAgent.get())
        agent->SetEnabled(false);
    if (engine::GameObject* start = playerStart.get()) {
        // The start is a world pose; the player is placed in its parent's space.
        engine::Transform* parent = body->transform()->parent();
        const engine::Vec3 position = parent ? parent->InverseTransformPoint(start->transform()->position())
                                             : start->transform()->position();
        // World rotation is parent rotation times local rotation, so the inverse of the parent's
        // is put in front. With the parent turned 90 degrees about the vertical axis and the start
        // 120, the local turn is 30.
        const engine::Quat rotation = parent
                                          ? glm::inverse(parent->rotation()) * start->transform()->rotation()
                                          : start->transform()->rotation();
        if (auto* movement = playerMovement()) {
            movement->Init(position, rotation);
        } else {
            body->transform()->SetLocalPosition(position);
            body->transform()->SetLocalRotation(rotation);
        }
    }
    // Outside the playerStart block, so the agent comes back on even when the level names no start
    // and the player stays where it is.
    if (auto* agent = playerAgent.get())
        agent->SetEnabled(true);
}

// The two branches must mirror each other: a handler added but not removed would still be called
// after Disable or OnDestroy.
void Level::Subscribe(bool on) {
    if (on) {
        EventManager::OnPuzzleEvent.Add(this, &Level::HandlePuzzleEvent);
        EventManager::OnInventoryEvent.Add(this, &Level::HandleInventoryEvent);
        EventManager::OnGestureEvent.Add(this, &Level::HandleGestureEvent);
        EventManager::OnSystemEvent.Add(this, &Level::HandleSystemEvent);
    } else {
        EventManager::OnPuzzleEvent.Remove(this, &Level::HandlePuzzleEvent);
        EventManager::OnInventoryEvent.Remove(this, &Level::HandleInventoryEvent);
        EventManager::OnGestureEvent.Remove(this, &Level::HandleGestureEvent);
        EventManager::OnSystemEvent.Remove(this, &Level::HandleSystemEvent);
    }
}

// Closes each view in the list, not just the current one, and drops the event handlers. It leaves
// active and currentView as they are; Init turns hotspots and components on again and subscribes
// anew.
void Level::Disable() {
    EnableFloor(false);
    for (auto& view : views)
        if (view)
            view->Close();
    for (size_t i = 0; i < interactables.size(); ++i)
        EnableInteractable(static_cast<int>(i), false);
    for (auto& component : components)
        if (component)
            component->Enable(false, true);
    Subscribe(false);
}

void Level::OnDestroy() {
    Subscribe(false);
}

void Level::StartAmbience() {
    if (auto* sounds = Sounds::instance.get()) {
        sounds->PlayAmbienceMusic(ambienceMusic, ambineceMusicVolume);
        sounds->PlayAmbienceEffects(ambientSounds, ambineceEffectsVolume);
    }
}

// ---- views -----------------------------------------------------------------------------------

void Level::OpenView(int viewId, bool cutSceneEnd) {
    // Refused for an unknown or disabled view, during a static cut scene and while the level is
    // inactive. A cut-scene view can be replaced only with cutSceneEnd set, which EndCutScene
    // passes. A refusal is silent, so callers that depend on the result compare currentView
    // afterwards.
    View* view = GetView(viewId);
    View* previous = currentView.get();
    if (!view || !view->isEnabled || currentCutScene || !active)
        return;
    if (previous && previous->isCutScene && !cutSceneEnd)
        return;
    // Whatever waited for the previous view's flight or cut scene belongs to that view.
    CancelInvoke(kOpenViewCompleteCall);
    CancelInvoke(kEndCutSceneCall);
    if (previous) {
        previous->Close();
        // Must run before currentView is replaced, because it reads the pop-up to deselect from
        // there.
        CloseCurrentPopup();
        EventManager::FireLevelEvent(LevelEvent::CloseView, this, viewId);
    }
    currentView = view;
    // Opening an ordinary view lifts the tap block of a cut scene. For a cut-scene view the flag
    // is left to OpenCutSceneView, which sets it once the view has really opened.
    if (!view->isCutScene)
        isInCutScene = false;
    view->Open();
    // OpenView does not show the model again when the next view lacks this flag; OpenMainCamera
    // does that.
    if (view->hidePlayerOnOpen)
        HidePlayerModel(true);
    if (auto* cam = camera())
        cam->GoToView(view, previous ? previous->id : -1, view->zoomEasing());
    if (auto* h = hud())
        h->HideMessage();
    EventManager::FireLevelEvent(LevelEvent::OpenView, this, viewId);
    HintEvent(nullptr);
    if (view->isCutScene) {
        if (auto* h = hud())
            h->Hide(true);
        // A final cut-scene view gets no end timer, so it stays on screen until something else
        // replaces it.
        if (!view->isFinal) {
            engine::Ref<View> opened(view);
            // OpenMainCamera does not cancel this timer. Comparing with the view it was started
            // for makes a late call do nothing once that view is gone.
            InvokeWhenActive(kEndCutSceneCall, view->duration, [this, opened] {
                if (currentView == opened)
                    EndCutScene();
            });
            CloseAnyWindow();
        }
        return;
    }
    engine::Ref<View> opened(view);
    // Ordinary views only: a cut-scene view has returned above and so gets no back button, no
    // Shown call and no OpenViewComplete event.
    InvokeWhenActive(kOpenViewCompleteCall, view->isPopup ? kPopupOpenDelay : Config::viewZoomTime,
                     [this, opened] {
                         if (currentView == opened)
                             OpenViewComplete();
                     });
}

void Level::OpenViewComplete() {
    View* view = currentView.get();
    if (!view)
        return;
    ShowBackButton();
    view->Shown();
    EventManager::FireLevelEvent(LevelEvent::OpenViewComplete, this, view->id);
}

// Returns to the player from whatever view is open; with none open it still restores the model,
// floor, camera and HUD. It does not check active or a running flight, unlike OpenView and GoBack,
// so it works as the way out when those would refuse.
void Level::OpenMainCamera(bool instant) {
    CancelInvoke(kOpenViewCompleteCall);
    if (View* view = currentView.get()) {
        if (view->isCutScene)
            if (auto* h = hud())
                h->Show(true);
        view->Close();
        // Comes before currentView is reset, since it finds the item to deselect through that
        // view.
        CloseCurrentPopup();
        EventManager::FireLevelEvent(LevelEvent::CloseView, this, id);
        currentView.Reset();
    }
    HidePlayerModel(false);
    EnableFloor(true);
    if (auto* cam = camera())
        cam->GotoMainCamera(instant);
    HideBackButton();
    if (auto* h = hud())
        h->HideMessage();
}

// Goes one step up: to the parent view if there is one, otherwise to the main camera. Does nothing
// while the camera is zooming, so a second tap cannot interrupt a flight.
void Level::GoBack(bool instant) {
    View* view = currentView.get();
    if (!view || IsCameraIn(CameraMode::Zooming))
        return;
    CloseCurrentPopup();
    if (View* parent = view->parent.get())
        OpenView(parent->id, false);
    else
        OpenMainCamera(instant);
}

// Deselects the item that belongs to the open pop-up, so the bar does not show it selected after
// its view is gone. currentView itself is left to the caller.
void Level::CloseCurrentPopup() {
    View* view = currentView.get();
    if (!view || !view->isPopup)
        return;
    if (auto* bar = Services().inventoryBar.get())
        bar->DeselectInstantly(view->inventoryItemId);
}

// Selecting an item opens its pop-up view and deselecting it leaves that view again. The item is
// matched to a view by its id string.
void Level::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    using Inv = EventManager::InventoryEventType;
    if (type == Inv::Combine) {
        HintEvent(nullptr);
        return;
    }
    if (type != Inv::Select && type != Inv::Deselect)
        return;
    const IItemInventory* items = Services().inventory.get();
    if (!items || !item)
        return;
    const std::string itemId = items->ItemIdOf(item);
    View* current = currentView.get();
    if (type == Inv::Select) {
        // The current view is left out, so selecting the item whose pop-up is already open does
        // not open it again.
        auto match = std::find_if(views.begin(), views.end(), [&](const engine::Ref<View>& v) {
            return v && v->isPopup && v->inventoryItemId == itemId && v.get() != current;
        });
        if (match == views.end())
            return; // most items have no pop-up view
        View* popup = match->get();
        const bool fromPopup =
            std::any_of(popupViews.begin(), popupViews.end(),
                        [&](const engine::Ref<View>& v) { return v && v.get() == current; });
        // Decides where GoBack leads. From ordinary view 3 to pop-up 7, the parent is 3 and going
        // back returns there. From 7, listed in popupViews, on to pop-up 8, the parent is null and
        // going back leads to the main camera.
        popup->parent = (current && !fromPopup) ? current : nullptr;
        OpenView(popup->id, false);
        // OpenView may have refused; the flag must be set only for a pop-up that is really open,
        // as the deselect branch relies on it.
        if (currentView == popup)
            isPopupViewOpened_ = true;
    } else if (current && current->isPopup && current->inventoryItemId == itemId && isPopupViewOpened_ &&
               !IsCameraIn(CameraMode::Zooming)) {
        // Cleared before GoBack, which deselects the item itself: if that reports another
        // Deselect, the condition above fails and the view is not left twice.
        isPopupViewOpened_ = false;
        GoBack(false);
    }
}

// ---- taps ------------------------------------------------------------------------------------

bool Level::CanWalk(Interactable*) {
    // The hotspot passed in has no influence; only the current view and the camera mode decide.
    View* view = currentView.get();
    if (view && !view->walkOnFloorTap)
        return false;
    return !IsCameraIn(CameraMode::Zooming) && !IsCameraIn(CameraMode::CutScene);
}

// Walks to the tapped point when nothing blocks input. In a view that allows floor taps and has a
// hotspot with a collider, a tap beside the hotspot also leaves the view. Without such a collider
// the player walks and the view stays open.
void Level::FloorClicked(const engine::PointerEventData& data) {
    if (!active || GestureInProgress() || currentCutScene || complete_ || !CanWalk(nullptr) ||
        IsPointerOverUi() || isExitClicked)
        return;
    IPlayerMovement* movement = playerMovement();
    if (!movement)
        return;
    if (View* view = currentView.get()) {
        if (!view->walkOnFloorTap)
            return;
        auto* hotspot = dynamic_cast<Interactable*>(view->interactable.get());
        engine::BoxCollider* collider = hotspot ? hotspot->collider.get() : nullptr;
        if (collider) {
            // A tap that lands on the view's own hotspot stays in the view.
            const bool wasEnabled = collider->enabled();
            // Switched on just for the ray test, as a disabled hotspot should still count as hit,
            // and put back right after.
            collider->SetEnabled(true);
            engine::Camera* main = engine::Camera::main();
            const bool hit = main && collider->Raycast(main->ScreenPointToRay(data.position)).has_value();
            collider->SetEnabled(wasEnabled);
            if (!hit) {
                movement->OnGroundClick(data);
                GoBack(false);
            }
            return;
        }
    }
    movement->OnGroundClick(data);
}

// Starts the walk to a hotspot. Besides the checks FloorClicked makes, it refuses taps during a
// cut-scene view and while a delayed one is pending.
void Level::InteractableClicked(Interactable* interactable) {
    View* view = currentView.get();
    if (!interactable || !active || GestureInProgress() || currentCutScene || complete_ ||
        (view && view->isCutScene) || isInCutScene || cutScenePending_ || isExitClicked || IsPointerOverUi())
        return;
    // Decides whether this tap locks further input. Exits of levels with
    // shouldIgnoreExitClickedCondition set stay tappable after the first walk, as do those tapped
    // during a zoom.
    const bool exit = interactable->reactionType == Interactable::ReactionType::Exit &&
                      !IsCameraIn(CameraMode::Zooming) && !shouldIgnoreExitClickedCondition;
    IPlayerMovement* movement = playerMovement();
    if (!movement)
        return;
    // Only a walk that really started may block further taps.
    if (movement->OnInteractableClick(interactable) && exit)
        isExitClicked = true;
    if (view && view->walkOnFloorTap)
        GoBack(false);
}

void Level::HandleGestureEvent(EventManager::GestureEventType type, EventPayload) {
    if (type != EventManager::GestureEventType::PinchZoomOut || !active)
        return;
    // A visible back button is the sign that there is a view to leave, so pinching out does
    // nothing where the button would not be offered.
    if (auto* h = hud(); h && h->IsBackButtonShown())
        GoBack(false);
}

// ---- cut scenes ------------------------------------------------------------------------------

void Level::ShowCutScene(int sceneId) {
    // The static kind of cut scene: sceneId indexes cutScenes, not views. While currentCutScene is
    // set, OpenView and both tap handlers refuse.
    if (CutScene* running = currentCutScene.get()) {
        engine::Log::Info("Can't open cut scene, already in cut scene " + std::to_string(running->id));
        return;
    }
    CutScene* scene = (sceneId >= 0 && sceneId < static_cast<int>(cutScenes.size()))
                          ? cutScenes[static_cast<size_t>(sceneId)].get()
                          : nullptr;
    if (!scene) {
        engine::Log::Warning("Level " + std::to_string(id) + " has no cut scene " + std::to_string(sceneId));
        return;
    }
    // Closed but still current; EndStaticCutScene goes through OpenMainCamera, which resets it.
    // The level therefore continues at the player and not in this view.
    if (View* view = currentView.get())
        view->Close();
    currentCutScene = scene;
    if (auto* cam = camera())
        cam->StartCutScene(scene);
    if (auto* h = hud())
        h->Hide(false);
    InvokeWhenActive(kEndStaticCutSceneCall, scene->duration, [this] { EndStaticCutScene(); });
}

// Once the level is complete the shot is kept: currentCutScene stays set and neither the HUD nor
// the main camera returns.
void Level::EndStaticCutScene() {
    if (complete_)
        return;
    currentCutScene.Reset();
    if (auto* h = hud())
        h->Show(true);
    OpenMainCamera(true);
}

// The view kind of cut scene. Without a delay the view opens at once and hideUI is not looked at,
// because OpenView hides the HUD for cut-scene views itself.
void Level::ShowCutScene(int viewId, float delay, bool hideUI) {
    cutSceneToOpen_ = viewId;
    if (delay <= 0) {
        OpenCutSceneView(viewId);
        return;
    }
    cutScenePending_ = true;
    // Reads the id when the timer fires, so a later request made during the wait replaces the view
    // to open.
    Invoke(kOpenCutSceneCall, delay, [this] { OpenCutSceneView(cutSceneToOpen_); });
    if (hideUI)
        if (auto* h = hud())
            h->Hide(true);
    CloseAnyWindow();
}

// Clears the pending flag before trying to open, so hotspot taps are not left blocked when
// OpenView refuses.
void Level::OpenCutSceneView(int viewId) {
    cutScenePending_ = false;
    OpenView(viewId, false);
    // Input stays blocked only when the cut scene really is on screen.
    View* view = currentView.get();
    isInCutScene = view && view->id == viewId && view->isCutScene;
}

// Continues at targetView if set, else at the parent, else at the main camera. Passing true to
// OpenView is what lets it replace the cut-scene view.
void Level::EndCutScene() {
    View* view = currentView.get();
    if (!view)
        return;
    if (auto* h = hud())
        h->Show(true);
    isInCutScene = false;
    if (View* target = view->targetView.get()) {
        OpenView(target->id, true);
    } else if (View* parent = view->parent.get()) {
        OpenView(parent->id, true);
    } else {
        // Not GoBack: a flight still running would refuse it and leave the cut scene stuck.
        OpenMainCamera(false);
    }
}

// Runs the call after the delay, or at the first retry that finds the level active. A call due at
// 3 s in a level paused until 5 s runs at about 5.1 s at the latest. Retries keep the same name,
// so CancelInvoke also stops a call that is waiting for the pause to end.
void Level::InvokeWhenActive(const char* name, float delay, std::function<void()> call) {
    // Ending a cut scene or a flight behind the menus would take the camera off the menu pose.
    Invoke(name, delay, [this, name, call = std::move(call)]() mutable {
        if (active)
            call();
        else
            InvokeWhenActive(name, kPausedRetryDelay, std::move(call));
    });
}

void Level::CloseAnyWindow() {
    if (auto* windows = Services().windows.get())
        windows->CloseWindow(true);
}

// ---- pause -----------------------------------------------------------------------------------

void Level::Zoom(bool direction) {
    // True brings the level back from the menu, false hands the camera to the menu. currentView
    // survives the pause, which is how the same view can be restored.
    View* view = currentView.get();
    IGameCamera* cam = camera();
    if (direction) {
        StartAmbience();
        if (view) {
            if (cam)
                cam->JumpToView(view);
            if (view->isPopup) {
                view->ActivatePopupItemBG();
                // A resumed pop-up forgets the view it was opened from, so GoBack then leads to
                // the main camera.
                view->parent.Reset();
            }
            ShowBackButton();
        } else if (cam) {
            cam->SetMode(CameraMode::Flythrough);
        }
    } else {
        // Only the pop-up's item and backdrop are hidden; the view stays current for the way back,
        // where ActivatePopupItemBG is called.
        if (view && view->isPopup) {
            if (auto* item = view->popUpItem.get())
                item->SetActive(false);
            if (auto* backdrop = view->popupItemBackgroundObj.get())
                backdrop->SetActive(false);
        }
        if (cam)
            cam->SetMode(CameraMode::Menu);
        if (auto* h = hud())
            h->Hide(false);
    }
    if (auto* h = hud())
        h->SetHelpCueRunning(direction);
}

// ---- ending ----------------------------------------------------------------------------------

void Level::PreExit() {
    // Completion comes first: with complete_ set, a static cut scene whose timer fires later
    // returns early and cannot switch the floor back on after Disable.
    LevelComplete();
    DeactivateHint();
    Disable();
}

// Does not call Disable, because the outro text depends on the system event handler: StartOutro
// starts the fade, HandleSystemEvent gets its FlashIn, and OutroFadeInComplete shows the text.
void Level::EndLevel(int outro) {
    DeactivateHint();
    if (auto* h = hud())
        h->Hide(true);
    for (size_t i = 0; i < interactables.size(); ++i)
        EnableInteractable(static_cast<int>(i), false);
    if (auto* cam = camera()) {
        cam->SetDamping(kOutroCameraDamping);
        cam->AddDistance(kOutroCameraDistance);
    }
    StartOutro(outro);
}

void Level::StartOutro(int outro) {
    outroId = outro;
    if (auto* gestures = Gestures())
        gestures->Enable(false);
    if (auto* fader = Flash::instance.get())
        fader->StartFlash(Flash::FlashType::Outro, kOutroFadeAddition);
}

void Level::HandleSystemEvent(Sys type, EventPayload data) {
    if (type == Sys::FlashIn && data.AsEnum<Flash::FlashType>() == Flash::FlashType::Outro)
        OutroFadeInComplete();
}

// Runs once the fade covers the screen. Outro 0 uses the chapter's own text, for example
// chapterEnding2 in chapter 2, with the number derived from the level id when no chapter exists;
// other outro ids share one text.
void Level::OutroFadeInComplete() {
    std::string key = "amyText1";
    if (outroId == 0) {
        auto* chapter = Chapter::instance.get();
        key = "chapterEnding" + std::to_string(chapter ? chapter->id : LevelNumbering::ChapterOf(id));
    }
    if (auto* h = hud())
        h->ShowIntro(Language::GetText(key), true, kOutroTextDuration);
    HidePlayer();
}

// complete_ is set before the flow is told, so repeated or nested calls report the level only
// once.
void Level::LevelComplete() {
    if (complete_)
        return;
    complete_ = true;
    if (auto* flow = Services().flow.get())
        flow->LevelComplete();
}

// Only hides the objects of a finished level; it neither sets complete_ nor informs the flow.
void Level::SetCompleteState() {
    for (auto& object : itemsToHide)
        if (object)
            object->SetActive(false);
}

// ---- switches --------------------------------------------------------------------------------

void Level::EnableView(int viewId, bool flag) {
    // Affects later OpenView calls only; a view that is already open stays open when disabled.
    if (View* view = GetView(viewId))
        view->isEnabled = flag;
}

void Level::EnableInteractable(int interactableId, bool flag) {
    if (Interactable* hotspot = GetInteractable(interactableId))
        hotspot->Enable(flag);
}

void Level::EnableFloor(bool flag) {
    for (auto& object : floor)
        if (object)
            object->SetActive(flag);
}

// Each bit of the mask stands for one area. The cast keeps the bit pattern, so -1 becomes
// 0xFFFFFFFF and allows all 32 areas.
void Level::SetWalkableAreas(int mask) {
    if (auto* agent = playerAgent.get())
        agent->agent().SetAreaMask(static_cast<uint32_t>(mask));
}

void Level::HidePlayerModel(bool state) {
    if (auto* model = playerModel.get())
        model->SetActive(!state);
}

void Level::ShowBackButton() {
    if (auto* h = hud())
        h->ShowBackButton();
}

void Level::HideBackButton() {
    if (auto* h = hud())
        h->HideBackButton();
}

// False while a cut-scene view is current; with no view open hints are allowed.
bool Level::CanShowHint() {
    View* view = currentView.get();
    return !(view && view->isCutScene);
}

// ---- hint switches (the tracking itself is in LevelHints.cpp) ---------------------------

void Level::EnableHint(BaseComponent* component, bool state) {
    if (component)
        component->hintEnabled = state;
}

void Level::EnableHint(View* view, bool state) {
    if (view)
        view->hintEnabled = state;
}

// The strings are the names the visitor knows the fields by, so spellings such as
// ambineceMusicVolume must stay as they are. Running state such as currentView and complete_ is
// not visited.
void Level::Reflect(engine::FieldVisitor& v) {
    v.Field("interactables", interactables);
    v.Field("views", views);
    v.Field("popupViews", popupViews);
    v.Field("components", components);
    v.Field("cutScenes", cutScenes);
    v.Field("objectsToShow", objectsToShow);
    v.Field("objectsToHide", objectsToHide);
    v.Field("itemsToHide", itemsToHide);
    v.Field("floor", floor);
    v.Field("ambientSounds", ambientSounds);
    v.Field("ambienceMusic", ambienceMusic);
    v.Field("ambineceMusicVolume", ambineceMusicVolume);
    v.Field("ambineceEffectsVolume", ambineceEffectsVolume);
    v.Field("player", player);
    v.Field("playerModel", playerModel);
    v.Field("gameCamera", gameCamera);
    v.Field("mainCamera", mainCamera);
    v.Field("playerStart", playerStart);
    v.Field("id", id);
    v.Field("startNavigationMask", startNavigationMask);
    v.Field("shouldIgnoreExitClickedCondition", shouldIgnoreExitClickedCondition);
    v.Field("levelLocation", levelLocation);
}

// Changes one local coordinate and keeps the other two: (1, 2, 3) with axis 1 and value 5 becomes
// (1, 5, 3). The axis must be 0, 1 or 2, as it indexes the vector unchecked here.
void Level::PlaceLocal(engine::GameObject* object, int axis, float value) {
    if (!object)
        return;
    engine::Vec3 at = object->transform()->localPosition();
    at[axis] = value;
    object->transform()->SetLocalPosition(at);
}
