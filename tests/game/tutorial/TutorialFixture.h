/*
 * Builds a small level, its HUD and its tutorial from code, wires them together and gives tests
 * short calls to drive and inspect them. Setup goes from HUD to level to tutorial, because the
 * tutorial's components hang under the level's views and the tutorial points at its hotspots.
 * Components reach the tutorial by listing its object as a listener, while the HUD, inventory bar
 * and hint display are reached through the shared services. A test normally calls Start, jumps to
 * a part or opens a view, fires a component's event, waits, and then reads the tutorial's state,
 * the arrow and the box.
 */
#pragma once
// The first level's tutorial over a level built in code: seven views (the stone view a puzzle),
// three hotspots, the tutorial's components sending it their events, the real inventory bar and
// a small HUD with the real back and help buttons, hint arrow and tutorial and dialogue boxes.
// Free hints show through a recording display, the tutorial's own arrow through the HUD's.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/core/Model.h"
#include "game/hints/AttractAttention.h"
#include "game/hints/HintArrow.h"
#include "game/interaction/Interactable.h"
#include "game/player/GameCamera.h"
#include "game/player/Gestures.h"
#include "game/text/Language.h"
#include "game/text/TextBox.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/LevelUI.h"
#include "tests/game/hints/HintsFixture.h"

#include <array>
#include <memory>

struct TutorialFixture : InventoryFixture {
    static constexpr int kViews = 7;
    // Seconds between a part completing and the next one showing; tests wait slightly longer than
    // this before they check the new state.
    static constexpr float kPartDelay = 0.6f;

    // The hint service gets this object's address, so it has to stay alive until TearDown clears
    // the services.
    RecordingHintDisplay display;
    // HUD
    LevelUI* hud = nullptr;
    TextBox* tutorialBox = nullptr;
    TextBox* dialogueBox = nullptr;
    HintArrow* arrow = nullptr;
    engine::GameObject* backButton = nullptr;
    engine::GameObject* helpButton = nullptr;
    // Level
    Level* level = nullptr;
    std::array<View*, kViews> views{};
    TestPuzzle* stonePuzzle = nullptr;
    Interactable* fishermanSpot = nullptr; // the hotspot part 1 points at
    Interactable* containerSpot = nullptr;
    Interactable* stoneSpot = nullptr;
    GameCamera* camera = nullptr;
    // Tutorial and its components
    Tutorial* tutorial = nullptr;
    Character* fisherman = nullptr;
    TestLever* plank = nullptr;
    TestLever* rightDoor = nullptr;
    TestLever* leftDoor = nullptr;
    TestLever* handle = nullptr;
    TestLever* coconut = nullptr;
    TestLever* blueMemory = nullptr;
    TestLever* yellowMemory = nullptr;
    TestLever* doorLock = nullptr;
    Touchable* handleUseTarget = nullptr;
    std::vector<engine::GameObject*> indicators;
    // Indexed by tutorial state; a null entry is a part without a focus object.
    std::vector<engine::GameObject*> focus; // the tutorial's focusObject entries

    void SetUp() override {
        InventoryFixture::SetUp();
        Language::Load("English");
        // A static that outlives a test and that the tutorial's welcome switches off, so it is set
        // here and reset in TearDown.
        Gestures::isEnabled = true;
        Services().hints.Set(&display, nullptr);
        BuildHud();
        BuildLevel();
        BuildTutorial();
        // Runs once the views, hotspots and components are all in place under the level.
        level->Init();
        Step();
    }
    void TearDown() override {
        // The services point at this fixture's HUD, bar and display, so they are cleared before
        // the base fixture tears down.
        ClearServices();
        Gestures::ResetStatics();
        InventoryFixture::TearDown();
    }

    static engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform(),
                                          std::make_unique<engine::RectTransform>());
    }
    // The fixture passes the box no pointers to its two children. Tests tap the box through its
    // effect, so both children have to be there.
    TextBox* MakeBox(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* object = UiObject(name, parent);
        auto* box = object->AddComponent<TextBox>();
        UiObject("effect", object)->AddComponent<BoxEffect>();
        UiObject("textfield", object)->AddComponent<engine::Text>();
        return box;
    }

    void BuildHud() {
        engine::GameObject* root = UiObject("LevelUI", canvas->gameObject());
        backButton = UiObject("backButton", root);
        backButton->AddComponent<engine::Button>();
        helpButton = UiObject("helpButton", root);
        helpButton->AddComponent<engine::Button>();
        UiObject("optionsButton", root)->AddComponent<engine::Button>();
        arrow = UiObject("hintArrow", root)->AddComponent<HintArrow>();
        tutorialBox = MakeBox("tutorialBox", root);
        dialogueBox = MakeBox("textBox", root);
        // Added and initialised after its buttons, arrow and boxes, since the fixture sets none of
        // the HUD's own fields and Init needs the finished tree.
        hud = root->AddComponent<LevelUI>();
        hud->Init();
        hud->Show(true);
        Services().hud.Set(hud);
        Services().inventoryBar.Set(bar);
    }

    // Gives the object a plain transform, for things in the level; UiObject is the counterpart for
    // the canvas. The parent must not be null.
    template <class T> T* AddTo(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
    }
    // Needs the level to exist already, because the hotspot is also entered in the level's list of
    // interactables.
    Interactable* AddHotspot(const std::string& name, engine::GameObject* parent) {
        auto* spot = AddTo<Interactable>(name, parent);
        spot->reactionType = Interactable::ReactionType::Default;
        level->interactables.push_back(spot);
        return spot;
    }

    void BuildLevel() {
        engine::GameObject* root = engine::GameObject::Create("Level1");
        level = root->AddComponent<Level>();
        level->id = 1;
        for (int i = 0; i < kViews; ++i) {
            const std::string name = "View" + std::to_string(i);
            // A view's id, its place in the array and its place in the level's list are all the
            // same number, so the tutorial's view constants can index the array directly. A
            // constant of kViews or more would read past the end.
            View* view = i == Tutorial::STONE_VIEW ? AddTo<TestPuzzle>(name, root) : AddTo<View>(name, root);
            view->id = i;
            views[static_cast<size_t>(i)] = view;
            level->views.push_back(view);
        }
        // The cast is valid only because the loop made this one view a TestPuzzle.
        stonePuzzle = static_cast<TestPuzzle*>(views[Tutorial::STONE_VIEW]);
        fishermanSpot = AddHotspot("FishermanSpot", root);
        containerSpot = AddHotspot("ContainerSpot", root);
        stoneSpot = AddHotspot("StoneSpot", root);
        camera = AddTo<GameCamera>("Camera", root);
    }

    // The id serves as both object name and component id, and it is how the tutorial can tell one
    // lever's event from another's. Call it only after the tutorial is created, as its object
    // becomes the listener.
    TestLever* AddLever(const std::string& id, engine::GameObject* parent) {
        auto* lever = AddTo<TestLever>(id, parent);
        lever->componentId = id;
        lever->listeners = {tutorial->gameObject()};
        return lever;
    }

    void BuildTutorial() {
        engine::GameObject* root = level->gameObject();
        tutorial = AddTo<Tutorial>("Tutorial", root);
        fisherman = AddTo<Character>("fisherman", views[Tutorial::FISHERMAN_VIEW]->gameObject());
        // Giving succeeds in the tests when the bar's selected item is of this type.
        fisherman->itemToGive = Tutorial::COCONUT_HOLE_ITEM;
        fisherman->listeners = {tutorial->gameObject()};
        engine::GameObject* container = views[Tutorial::CONTAINER_VIEW]->gameObject();
        plank = AddLever("slider", container);
        rightDoor = AddLever(Tutorial::RIGHT_DOOR_ID, container);
        leftDoor = AddLever(Tutorial::LEFT_DOOR_ID, container);
        handle = AddLever("handleUsed", views[Tutorial::HANDLE_VIEW]->gameObject());
        // The coconut and the blue memory share view 1, so a test can check that the memory stays
        // disabled until the coconut is taken.
        coconut = AddLever("coconut", views[1]->gameObject());
        blueMemory = AddLever("blueMemory", views[1]->gameObject());
        yellowMemory = AddLever("yellowMemory", root);
        doorLock = AddLever("padlockBody", views[Tutorial::DOOR_VIEW]->gameObject());
        // Unlike the levers it has no listener: it marks where the handle goes, and the handle
        // lever in the same view reports that it was used.
        handleUseTarget = AddTo<Touchable>("handleUseTarget", views[Tutorial::HANDLE_VIEW]->gameObject());
        handleUseTarget->touchableType = Touchable::TouchableType::UseTarget;
        handleUseTarget->itemId = Tutorial::HANDLE_ITEM;
        for (int i = 0; i < 4; ++i) {
            indicators.push_back(UiObject("indicator" + std::to_string(i), canvas->gameObject()));
            // They start hidden, so one found active was switched on by the tutorial.
            indicators.back()->SetActive(false);
            tutorial->indicators.push_back(indicators.back());
        }
        // One slot for each state up to the last part, filled with null first so that parts not
        // named below have no target.
        focus.assign(Tutorial::COLLECT_MEMORY + 1, nullptr);
        focus[Tutorial::TAP_TO_WALK] = fishermanSpot->gameObject();
        focus[Tutorial::TAP_ON_INTERACTABLE] = fishermanSpot->gameObject();
        focus[Tutorial::TAP_ON_FISHERMAN] = fisherman->gameObject();
        focus[Tutorial::COLLECT_COCONUT] = containerSpot->gameObject();
        focus[Tutorial::SOLVE_PUZZLE] = stonePuzzle->gameObject();
        focus[Tutorial::PUT_HANDLE] = handleUseTarget->gameObject();
        focus[Tutorial::GIVE_COCONUT] = fisherman->gameObject();
        // Copied in order, nulls included, to keep the positions equal to the states.
        for (engine::GameObject* object : focus)
            tutorial->focusObject.emplace_back(object);
        // The handle lever isn't handed over here; the tutorial hears from it only through its
        // events.
        tutorial->puzzle = stonePuzzle;
        tutorial->fisherman = fisherman;
        tutorial->coconut = coconut;
        tutorial->doorLock = doorLock;
        tutorial->blueMemory = blueMemory;
        tutorial->yellowMemory = yellowMemory;
        tutorial->handleUseTarget = handleUseTarget;
        tutorial->rightDoor = rightDoor;
        tutorial->leftDoor = leftDoor;
        tutorial->plank = plank;
        tutorial->gameCamera = camera;
    }

    // Level 1's start of the tutorial, then the welcome text's wait.
    void Start() {
        tutorial->Init(level, tutorialBox);
        tutorial->StartTutorial();
        Wait(1.7f);
    }
    // Shows the part after `before` the way a view jump does, without the parts in between.
    void ShowPartAfter(int before) {
        // ShowNextPart moves on from the current state, so passing TAP_ON_INTERACTABLE shows
        // TAP_ON_FISHERMAN. What the skipped parts would have changed in the level has not
        // happened.
        tutorial->state = before;
        tutorial->ShowNextPart();
    }

    void OpenView(int viewId) {
        level->OpenView(viewId, false);
        // Waits just past the camera's zoom, so a test can check the opened view and the part it
        // led to straight away.
        Wait(Config::viewZoomTime + 0.1f);
    }
    void CloseView() {
        level->GoBack(false);
        Step();
    }
    // The floor tap rule as level 1 asks it.
    bool FloorWalks() { return tutorial->CanWalk(nullptr); }
    // True as soon as the box is asked to show, even while its effect is still appearing; the
    // effect has its own shown flag.
    bool BoxShown() const { return tutorialBox->shown; }
    // Tells whether the button can be pressed, not whether it is visible.
    bool HelpButtonUp() const { return helpButton->GetComponent<engine::Button>()->interactable; }
    // Gives null for an inactive arrow, so a target left over from an earlier hint is not
    // reported.
    engine::GameObject* ArrowTarget() const { return arrow->active ? arrow->target.get() : nullptr; }
};
