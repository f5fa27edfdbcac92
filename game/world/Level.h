#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/components/IComponentEventReceiver.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/core/ILevel.h"
#include "game/hints/Hint.h"
#include "game/world/IGameCamera.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class NavMeshAgent;
} // namespace engine
class BaseComponent;
class CutScene;
class IGameCamera;
class ILevelHud;
class IPlayerMovement;
class InventoryItem;
class Interactable;
class Puzzle;
class View;

// The base of the level scripts.  A level owns its views, hotspots, components, cut scenes and
// floors; it turns floor and hotspot taps, the back button, the pinch-close gesture and item
// selection into view changes and walking, runs cut scenes and ends the level through its exit,
// its outro text and completion.  It receives every component event of its scene; the base
// ignores them and each level script reacts in its override.
class Level : public engine::Behaviour, public IComponentEventReceiver, public ILevel {
public:
    // The level started last (it puts itself, its player and its camera in the service record as
    // it starts); empty once its scene is gone.
    static inline ServiceView<Level, &GameServices::level> instance;

    std::vector<engine::Ref<Interactable>> interactables;
    std::vector<engine::Ref<View>> views;
    std::vector<engine::Ref<View>> popupViews;
    std::vector<engine::Ref<BaseComponent>> components;
    std::vector<engine::Ref<CutScene>> cutScenes;
    std::vector<engine::Ref<engine::GameObject>> objectsToShow;
    std::vector<engine::Ref<engine::GameObject>> objectsToHide;
    std::vector<engine::Ref<engine::GameObject>> itemsToHide;
    std::vector<engine::Ref<engine::GameObject>> floor;
    std::vector<std::string> ambientSounds;
    std::string ambienceMusic;
    float ambineceMusicVolume = 0.075f;
    float ambineceEffectsVolume = 0.075f;
    engine::Ref<CutScene> currentCutScene;
    engine::Ref<View> currentView;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> playerModel;
    // The object carrying the level camera (an IGameCamera); the chapter's when empty.
    engine::Ref<engine::GameObject> gameCamera;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> playerStart;
    engine::Ref<engine::NavMeshAgent> playerAgent;
    int id = 0;
    int startNavigationMask = -1;
    bool shouldIgnoreExitClickedCondition = false;
    bool active = true;
    bool isInCutScene = false;
    engine::Ref<engine::GameObject> levelLocation;
    int outroId = 0;

    virtual void Init();
    virtual void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data);
    virtual void OutroFadeInComplete();
    virtual bool CanShowOptions() { return true; }
    virtual bool CanShowHint();
    virtual void Zoom(bool direction);
    void ShowCutScene(int sceneId) override;
    virtual void EndStaticCutScene();
    virtual void HandlePuzzleEvent(EventManager::PuzzleEventType, Puzzle*, EventPayload) {}
    virtual void FloorClicked(const engine::PointerEventData& data);
    void PreExit() override;
    virtual void EndLevel(int outro);
    void InteractPreExit() override {}
    virtual void HidePlayer() {}
    virtual void StartOutro(int outro);
    virtual void HidePlayerModel(bool state);
    virtual void OpenViewComplete();
    virtual bool CanWalk(Interactable* interactable);
    virtual void OutroHideClicked() {}
    void LevelComplete() override;
    virtual void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    virtual void Disable();
    virtual void EnableFloor(bool flag);
    void ReceiveComponentEvent(BaseComponent*, BaseComponent::ComponentEventType,
                               const ComponentEventValue&) override {}
    void OnDestroy() override;
    virtual void Activate(bool flag) { active = flag; }
    virtual bool CanShowHelpButton() { return true; }
    virtual void SetCompleteState();

    // The ids this level's script names in its code; the scene checker holds the scene to them.
    struct ScriptIds {
        std::vector<int> views;
        std::vector<int> hotspots;
        std::vector<std::string> components;
    };
    virtual ScriptIds NamedIds() const { return {}; }

    void OpenView(int viewId, bool cutSceneEnd) override;
    void GoBack(bool instant);
    void OpenMainCamera(bool instant);
    void InteractableClicked(Interactable* interactable) override;
    void ShowCutScene(int viewId, float delay, bool hideUI);
    void EndCutScene();
    void IntroComplete() { OpenMainCamera(true); }
    void ResetIsPopupViewOpened() override { isPopupViewOpened_ = false; }
    void EnableView(int viewId, bool flag);
    void EnableInteractable(int interactableId, bool flag);
    void SetWalkableAreas(int mask);
    void ShowBackButton();
    void HideBackButton();

    // The hint being shown; empty when none.  At most one is active: it is shown as an arrow
    // and pulsing items and ends when a later event fulfils it.
    std::optional<Hint> hint;
    // False, with nothing changed, when a hint is already active or an open-view hint names
    // no view: the caller charges only for a hint that started.
    bool ActivateHint(const Hint& h);
    void UpdateHint();
    // The tutorial resumes: the active hint is shown again (true), or there is none (false).
    bool ManageHints();
    // A component dispatched an event (or a view opened, items were combined; component may
    // be null): the active hint ends when that fulfilled it.  A failure in the tracking is
    // logged and goes no further.
    void HintEvent(BaseComponent* component) override;
    void DeactivateHint();
    // Skips the open puzzle; false (nothing changed) when no unsolved puzzle is open.
    bool SkipPuzzle();
    // The scene anchor the arrow points at for a hint, or null when it shows no arrow.
    engine::GameObject* GetHintLocation(const Hint& h) const;
    void EnableHint(BaseComponent* component, bool state) override;
    void EnableHint(View* view, bool state);

    bool complete() const { return complete_; }
    bool exitClicked() const { return isExitClicked; }
    bool inStaticCutScene() const { return static_cast<bool>(currentCutScene); }
    View* GetView(int viewId) const;
    Interactable* GetInteractable(int interactableId) const;
    IGameCamera* camera() const;
    ILevelHud* hud() const;
    IPlayerMovement* playerMovement() const;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Level"; }

protected:
    // Puts one local coordinate (0 x, 1 y, 2 z) of a set piece in place at once; nothing without it.
    static void PlaceLocal(engine::GameObject* object, int axis, float value);

    // The player tapped an exit and walks there; further floor and hotspot taps are ignored.
    bool isExitClicked = false;

private:
    void TrackHintEvent(BaseComponent* component);
    void HandleGestureEvent(EventManager::GestureEventType type, EventPayload data);
    void Subscribe(bool on);
    void InitPlayer();
    void CloseCurrentPopup();
    void StartAmbience();
    bool GestureInProgress() const;
    void CloseAnyWindow();
    bool IsCameraIn(IGameCamera::CameraMode mode) const;
    void OpenCutSceneView(int viewId);
    // A delayed call that, falling due while the level is paused, waits for it to resume.
    void InvokeWhenActive(const char* name, float delay, std::function<void()> call);

    bool complete_ = false;
    bool isPopupViewOpened_ = false;
    int cutSceneToOpen_ = 0;
    // A cut-scene view was asked for and waits for its delay; input is held meanwhile.
    bool cutScenePending_ = false;
};
