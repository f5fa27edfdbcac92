#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/components/IComponentEventReceiver.h"
#include "game/core/EventManager.h"
#include "game/world/Chapter.h"

#include <string>
#include <vector>

class AttractAttention;
class BaseComponent;
class Character;
class GameCamera;
class Interactable;
class InventoryItem;
class Level;
class PlayerMovement;
class Puzzle;
class TextBox;

// The first level's guided start: a numbered sequence of parts, each with a text in the HUD's
// tutorial box, an arrow on what to do, a rule for where the player may walk and one thing
// that ends it (a bus event, a component event, a view opening or closing).  Some parts hand
// over to free play until the player opens a particular view, which resumes a later part.
//
// Level 1 starts it (Init, then StartTutorial) and asks it about every walk.  The level's
// components that should reach it list its object among their listeners, after the views that
// react to the same events (the container view enables and kills before the tutorial looks).
class Tutorial : public engine::Behaviour, public IComponentEventReceiver {
public:
    // Parts.
    static constexpr int START_STEP = -1;
    static constexpr int WELCOME = 0;
    static constexpr int TAP_TO_WALK = 1;
    static constexpr int TAP_ON_INTERACTABLE = 2;
    static constexpr int TAP_ON_FISHERMAN = 3;
    static constexpr int TAP_ON_BACK_BUTTON = 4;
    static constexpr int COLLECT_COCONUT = 5;
    static constexpr int GO_EXPLORE = 6;
    static constexpr int SLIDE_PLANK = 7;
    static constexpr int OPEN_RIGHT_DOOR = 8;
    static constexpr int OPEN_LEFT_DOOR = 9;
    static constexpr int SOLVE_PUZZLE = 10;
    static constexpr int PUT_HANDLE = 11;
    static constexpr int USE_HANDLE = 12;
    static constexpr int COMBINE_ITEMS = 13;
    static constexpr int COMBINE_ITEMS2 = 14;
    static constexpr int THERE_YOU_GO = 15;
    static constexpr int GIVE_COCONUT = 16;
    static constexpr int FINITO = 17;
    static constexpr int COLLECT_MEMORY = 18;
    // Where the finished tutorial rests.
    static constexpr int DONE = 19;

    // Views of level 1 the tutorial watches.
    static constexpr int CONTAINER_VIEW = 0;
    static constexpr int STONE_VIEW = 3;
    static constexpr int HANDLE_VIEW = 4;
    static constexpr int DOOR_VIEW = 5;
    static constexpr int FISHERMAN_VIEW = 6;

    static constexpr const char* COCONUT_ITEM = "Coconut01";
    static constexpr const char* CORKSCREW_ITEM = "Corkscrew01";
    static constexpr const char* COCONUT_HOLE_ITEM = "CoconutHole01";
    static constexpr const char* HANDLE_ITEM = "Handle01";
    static constexpr const char* KEY_ITEM = "Key01";
    static constexpr const char* RIGHT_DOOR_ID = "woodenChestDoor001";
    static constexpr const char* LEFT_DOOR_ID = "woodenChestDoor002";

    int state = START_STEP;
    bool active = false; // set by StartTutorial, stays set for the level
    bool floorEnabled = false;
    bool interactablesEnabled = false;
    float partStartDelay = 0.6f;
    // Vertical distance of the text box's rows from the middle of its holder, in canvas units:
    // the HUD decides where the rows may sit (clear of the inventory bar and the screen edge).
    float boxRowHeight = 430;
    bool containerDone = false;
    bool collectedMemory = false;
    bool paused = true; // waiting in free play
    bool canTap = false;
    bool optionsEnabled = true;
    engine::Ref<TextBox> box;
    engine::Ref<Level> level;

    // Scene content.
    engine::Ref<Puzzle> puzzle; // the stone puzzle
    // Where the arrow points in each part, by part number; an entry may be empty.
    std::vector<engine::Ref<engine::GameObject>> focusObject;
    engine::Ref<Character> fisherman;
    engine::Ref<BaseComponent> coconut;
    engine::Ref<BaseComponent> screw;
    engine::Ref<BaseComponent> doorLock;
    engine::Ref<BaseComponent> blueMemory;
    engine::Ref<BaseComponent> yellowMemory;
    engine::Ref<BaseComponent> handleUseTarget;
    engine::Ref<BaseComponent> rightDoor;
    engine::Ref<BaseComponent> leftDoor;
    engine::Ref<BaseComponent> plank;
    engine::Ref<PlayerMovement> player;
    engine::Ref<engine::GameObject> walkspot;
    // The on-screen gesture indicators, shown by the parts of the indicator table.
    std::vector<engine::Ref<engine::GameObject>> indicators;
    engine::Ref<GameCamera> gameCamera;

    // Run time.
    engine::Ref<Interactable> interactableInFocus;
    // Hides the indicators while the camera zooms to the menus.
    std::vector<Chapter::ObjectState> transitionObjects;
    engine::Ref<InventoryItem> dragItem;
    engine::Ref<AttractAttention> backButtonAttention;
    bool backButtonShown = false;

    void Init(Level* owner, TextBox* textBox);
    void StartTutorial();
    // interactable is null for a floor tap.
    bool CanWalk(Interactable* interactable);
    void TargetClicked(Interactable* interactable);
    bool CanShowOptions() const { return optionsEnabled; }
    // false: store the on-screen state and hide it (the camera zooms out); true: restore it.
    void SaveLoad(bool flag);
    void LoadBackButtonState();
    // The tutorial box was tapped.
    void Tapped();

    void ShowNextPart();
    void PartComplete();
    void PauseTutorial();
    // A hint to the component that costs nothing and leaves the camera where it is.
    void HintTo(BaseComponent* component);

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;

    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Tutorial"; }

private:
    void Subscribe(bool on);
    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    void HandleMemoryEvent(EventManager::MemoryEventType type, int memoryId);
    void HandleLevelEvent(EventManager::LevelEventType type, Level* source, EventPayload data);
    void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data);
    void ResumeAtView(int viewId);
    // Shows the part after `before` now, dropping a next part still waiting for its delay.
    void JumpToPartAfter(int before);
    void ShowNextPartLater(float delay);
    // Arrow, item pulses and demonstrations, indicators, the back button's pulse.
    void ClearPartCues();

    engine::GameObject* FocusObjectOf(int part) const;
    void ShowIndicators(int part);
    void HideIndicators();
    void Focus(const std::string& itemId);
    void EndItemFocus();
    void DemonstrateUse(const std::string& itemId, engine::Vec3 screenTarget);
    void SetWalking(int walkState);
    void HideBox(bool waitForShow);
    void ShowBackButton();
    void HideBackButton();
    bool Holds(const std::string& itemId) const;
    bool IsOwnBox(const EventPayload& data) const;

    // Part 3: the fisherman has been tapped; his answer closing ends the part.
    bool fishermanTapped_ = false;
    // The items this part made pulse.
    std::vector<std::string> focusedItems_;
};
