/*
 * Plays through the characters' interactions: speaking a line, taking the selected item, moving to
 * the next state and revealing other objects. A test sets the inventory and the character's state,
 * calls Interact or OnColliderDown, and reads the outcome from the trace, the flags and the state.
 * Reveals and movements take engine time, so those tests let seconds pass and check before and
 * after the expected moment. Spoken lines, events to the "level" receiver and hint tracking share
 * one trace, which also fixes their order.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "game/components/Barman.h"
#include "game/components/Boy.h"
#include "game/components/Dj.h"
#include "game/components/Dog.h"
#include "game/components/Fisherman.h"
#include "game/components/Floatable.h"
#include "game/components/Girl03.h"
#include "game/components/InventoryReactor.h"
#include "game/components/MonkCharacter.h"
#include "game/components/OldMonk.h"
#include "game/components/PhoneGirl.h"
#include "game/components/Touchable.h"
#include "game/components/UmbrellaGirl.h"
#include "game/text/Language.h"
#include "tests/game/components/SceneFixture.h"

#include <filesystem>
#include <fstream>

using namespace fixture;

namespace {

// Character lines come from a language file of the test's own.
struct CharacterTest : SceneFixture {
    std::filesystem::path folder;
    std::vector<std::string> previousRoots;

    void SetUp() override {
        SceneFixture::SetUp();
        folder = std::filesystem::temp_directory_path() / "tm-character-test";
        std::filesystem::create_directories(folder / "Language");
        // A key is the character's id followed by its state, so Girl03 in state 3 speaks Girl033.
        // A state without an entry is silent. The stream is a temporary that closes at the end of
        // the statement, so the text is on disk before Load reads it.
        std::ofstream(folder / "Language" / "Test") << "Boy0=Where is my telescope?\nBoy1=Thank you!\n"
                                                       "Girl030=My diary!\nGirl031=You found it.\n"
                                                       "Girl033=Good luck.\nBarman2=Here you go.\n"
                                                       "Barman1=What will it be?\n";
        // The roots are global, so the earlier ones are kept for TearDown. They must point at the
        // test folder before Load looks for the language file.
        previousRoots = engine::Resources::roots();
        engine::Resources::SetRoots({folder.string()});
        Language::Load("Test");
    }
    void TearDown() override {
        engine::Resources::SetRoots(previousRoots);
        std::filesystem::remove_all(folder);
        SceneFixture::TearDown();
    }
    template <class C> C* MakeCharacter(const std::string& name) {
        C* c = Make<C>(name);
        c->listeners = {MakeReceiver("level")->gameObject()};
        // The step lets the character start, since events sent earlier would be lost. Clearing the
        // trace afterwards leaves just what the test itself causes.
        Step();
        trace.clear();
        return c;
    }
    // A figure whose controller knows the flags and floats the characters set.
    static engine::Animator* AddFigure(engine::GameObject* character) {
        auto controller = std::make_shared<engine::AnimatorController>();
        using Type = engine::AnimatorParameterType;
        // "play" begins as true so that the DJ test can see it being switched off; the other flags
        // begin as false.
        controller->parameters = {{"interacting", Type::Bool},
                                  {"play", Type::Bool, 0, true},
                                  {"isAwake", Type::Bool},
                                  {"animOffset", Type::Float}};
        controller->states = {{"Idle"}};
        auto* figure = character->AddComponent<engine::Animator>();
        figure->SetController(controller);
        return figure;
    }
    // Builds an item as it is before its reveal: inactive and disabled, with the Floatable that
    // brings it in. A reveal then shows in both activeSelf and isEnabled.
    Touchable* MakeItem(const std::string& name) {
        auto* t = Make<Touchable>(name);
        t->gameObject()->AddComponent<Floatable>();
        t->gameObject()->SetActive(false);
        t->isEnabled = false;
        return t;
    }
};

TEST_F(CharacterTest, ATapSpeaksTheLineOfTheStateReportsActionAndUpdatesTheHint) {
    Boy* boy = MakeCharacter<Boy>("Boy");
    boy->OnColliderDown();
    // The 0 after the name is the component's value and not its state, which is why it is still 0
    // when the state is 5 below.
    EXPECT_EQ(trace, (Trace{"say Where is my telescope?", "level Action Boy 0", "hint tracking"}));
    EXPECT_FALSE(boy->hintEnabled) << "the telescope is not in the inventory";
    // The flag is worked out during a tap, so the new count takes effect with the second
    // OnColliderDown.
    inventory.counts["Telescope02"] = 1;
    boy->state = 5; // no line for this state: silent, but still reported
    trace.clear();
    boy->OnColliderDown();
    EXPECT_EQ(trace, (Trace{"level Action Boy 0", "hint tracking"}));
    EXPECT_TRUE(boy->hintEnabled);
}

TEST_F(CharacterTest, GiveTakesOnlyTheSelectedWantedItemAndTellsHintTrackingAgain) {
    Boy* boy = MakeCharacter<Boy>("Boy");
    inventory.selected = "Coconut01";
    EXPECT_FALSE(boy->Give());
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(boy->gotItem);
    inventory.selected = "Telescope02";
    EXPECT_TRUE(boy->Give());
    EXPECT_TRUE(boy->gotItem);
    EXPECT_FALSE(boy->hintEnabled);
    // The first hint tracking entry belongs to the Give event, as with other events; the second is
    // an extra one from Give. The refused attempt above left no entry at all.
    EXPECT_EQ(trace, (Trace{"level Give Boy 0", "hint tracking", "hint tracking"}));
}

TEST_F(CharacterTest, StoriesAdvanceOnlyWithTheWantedItemInTheRightState) {
    struct Case {
        std::string name;
        // A function rather than a finished character, so that each one is created when its case
        // runs and exists alone.
        std::function<Character*()> make;
        int state;
        std::string selected;
        int stateAfter;
        bool enabledAfter;
    };
    // After the factory come the starting state, the selected item, and the state and enabled flag
    // expected afterwards. The old monk takes his tea in state 1 but not in 0, while the barman
    // takes the autograph in 0 but not in 1.
    const std::vector<Case> cases{
        {"boy gives thanks", [&] { return MakeCharacter<Boy>("Boy"); }, 0, "Telescope02", 1, true},
        {"boy without the item", [&] { return MakeCharacter<Boy>("Boy"); }, 0, "none", 0, true},
        {"dog", [&] { return MakeCharacter<Dog>("Dog"); }, 0, "Bone05", 1, false},
        {"old monk asleep", [&] { return MakeCharacter<OldMonk>("OldMonk"); }, 0, "CupTea08", 0, true},
        {"old monk awake", [&] { return MakeCharacter<OldMonk>("OldMonk"); }, 1, "CupTea08", 2, false},
        {"barman busy", [&] { return MakeCharacter<Barman>("Barman"); }, 1, "Autograph10", 1, true},
        {"barman", [&] { return MakeCharacter<Barman>("Barman"); }, 0, "Autograph10", 2, true},
    };
    for (const Case& c : cases) {
        Character* character = c.make();
        if (auto* dog = dynamic_cast<Dog*>(character))
            dog->itemToGive = "Bone05";
        character->state = c.state;
        inventory.selected = c.selected;
        character->Interact();
        EXPECT_EQ(character->state, c.stateAfter) << c.name;
        EXPECT_EQ(character->isEnabled, c.enabledAfter) << c.name;
        // Destruction takes effect during a step, so one is needed before the next character is
        // made.
        engine::Destroy(character->gameObject());
        Step();
    }
}

TEST_F(CharacterTest, ABarmanInStateOneOnlySpeaksWhileAGivingOneSpeaksTwice) {
    Barman* barman = MakeCharacter<Barman>("Barman");
    barman->state = 1;
    inventory.selected = "Autograph10";
    barman->Interact();
    EXPECT_EQ(trace, (Trace{"say What will it be?", "level Action Barman 0", "hint tracking"}));
    EXPECT_FALSE(barman->gotItem);
    barman->state = 0;
    trace.clear();
    barman->Interact();
    // Both lines are Barman2, so the state has already become 2 when he first speaks. The ordinary
    // interaction then follows, speaks the same line again and reports Action.
    EXPECT_EQ(trace, (Trace{"level Give Barman 0", "hint tracking", "hint tracking", "say Here you go.",
                            "say Here you go.", "level Action Barman 0", "hint tracking"}));
}

TEST_F(CharacterTest, Girl03TakesTheDiaryThenAsksForTheHintCardAndRevealsTheHint) {
    Girl03* girl = MakeCharacter<Girl03>("Girl03");
    Touchable* hint = MakeItem("HintItem");
    girl->hint = hint;
    inventory.selected = "Diary11";
    girl->Interact();
    // Taking the diary moves her to state 2 and changes the wanted item to Hint11. gotItem is
    // false again, so that she can accept a second gift.
    EXPECT_EQ(girl->state, 2);
    EXPECT_EQ(girl->itemToGive, "Hint11");
    EXPECT_FALSE(girl->gotItem);
    EXPECT_FALSE(girl->hintEnabled);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "level Action Girl03 0"), 0)
        << "no base after the diary";

    inventory.selected = "Diary11";
    girl->Interact(); // the diary again: she no longer wants it
    EXPECT_EQ(girl->state, 2);
    inventory.selected = "Hint11";
    trace.clear();
    girl->Interact();
    EXPECT_EQ(girl->state, 3);
    EXPECT_FALSE(girl->isEnabled);
    EXPECT_TRUE(hint->isEnabled);
    // State and flags change inside Interact, but the reveal takes time. Both the active item and
    // the closing line are therefore checked after 0.6 s.
    Seconds(0.6f);
    EXPECT_TRUE(hint->gameObject()->activeSelf()) << "floated in";
    EXPECT_NE(std::find(trace.begin(), trace.end(), "say Good luck."), trace.end()) << "then the base";
}

TEST_F(CharacterTest, TheUmbrellaGirlRevealsTheHairStickWhenTheUmbrellaHasArrived) {
    auto* girl = MakeCharacter<UmbrellaGirl>("UmbrellaGirl");
    engine::GameObject* umbrella = engine::GameObject::Create("Umbrella");
    umbrella->SetActive(false);
    Touchable* stick = MakeItem("HairStick");
    girl->umbrella = umbrella;
    girl->hairStick = stick;
    inventory.selected = "Umbrella04";
    girl->Interact();
    EXPECT_TRUE(umbrella->activeSelf());
    // The umbrella is still moving after 0.3 s and has arrived by 0.65 s. Until then the stick
    // stays disabled and the girl stays enabled, so both changes hang on the arrival.
    Seconds(0.3f);
    EXPECT_FALSE(stick->isEnabled);
    EXPECT_TRUE(girl->isEnabled);
    Seconds(0.35f);
    EXPECT_TRUE(stick->isEnabled);
    EXPECT_FALSE(girl->isEnabled);
    EXPECT_NEAR(umbrella->transform()->localPosition().y, 93.65234f, 1e-3f);
}

TEST_F(CharacterTest, FiguresShowInteractionPlayingAndWaking) {
    auto* fisherman = MakeCharacter<Fisherman>("Fisherman");
    engine::Animator* fishermanFigure = AddFigure(fisherman->gameObject());
    fisherman->Interact();
    EXPECT_TRUE(fishermanFigure->GetBool("interacting"));

    auto* dj = MakeCharacter<Dj>("Dj");
    engine::Animator* djFigure = AddFigure(dj->gameObject());
    Touchable* mixer = MakeItem("Mixer");
    Touchable* left = MakeItem("LeftScratcher");
    left->hintEnabled = false;
    dj->mixerTouch = mixer;
    dj->leftScratcher = left;
    dj->Interact();
    EXPECT_FALSE(djFigure->GetBool("play"));
    EXPECT_TRUE(mixer->isEnabled);
    EXPECT_TRUE(left->hintEnabled);
    Seconds(0.35f);
    EXPECT_NEAR(dj->transform()->localEulerAngles().y, 270.0f, 0.1f);
    // The flag is put back by hand so that another switch-off would show. The mixer is enabled by
    // now, and that makes the second Interact skip the opening steps.
    djFigure->SetBool("play", true);
    dj->Interact(); // the mixer is open already: only the base
    EXPECT_TRUE(djFigure->GetBool("play"));

    engine::GameObject* temple = engine::GameObject::Create("Temple");
    // State and offset are set while the object is inactive, because the monk passes them to his
    // figure when activation wakes him.
    temple->SetActive(false);
    auto* monk = temple->AddComponent<MonkCharacter>();
    engine::Animator* monkFigure = AddFigure(temple);
    monk->state = 1;
    monk->animOffset = 0.25f;
    temple->SetActive(true);
    EXPECT_TRUE(monk->isAwake);
    EXPECT_TRUE(monkFigure->GetBool("isAwake"));
    EXPECT_FLOAT_EQ(monkFigure->GetFloat("animOffset"), 0.25f);
}

TEST_F(CharacterTest, ThePhoneGirlsFirstInteractionShowsThePictureSpeaksAndHidesIt) {
    auto* girl = MakeCharacter<PhoneGirl>("PhoneGirl");
    engine::GameObject* canvas = engine::GameObject::Create("PhoneCamCanvas");
    canvas->SetActive(false);
    girl->phoneCamCanvas = canvas;
    girl->componentId = "Boy"; // borrow a line
    girl->PlayFirstInteraction();
    EXPECT_TRUE(canvas->activeSelf());
    // The picture shows at once, the line comes between 5.2 and 5.3 s, and the picture is hidden
    // by 9.1 s. The trace holds the line alone, so no Action is reported.
    Seconds(5.2f);
    EXPECT_TRUE(trace.empty());
    Seconds(0.1f);
    EXPECT_EQ(trace, Trace{"say Where is my telescope?"});
    Seconds(3.8f);
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(CharacterTest, ACharacterRemovedWhileItsItemIsStillMovingLeavesTheItemAlone) {
    auto* girl = MakeCharacter<UmbrellaGirl>("UmbrellaGirl");
    engine::GameObject* umbrella = engine::GameObject::Create("Umbrella");
    Touchable* stick = MakeItem("HairStick");
    girl->umbrella = umbrella;
    girl->hairStick = stick;
    inventory.selected = "Umbrella04";
    girl->Interact();
    // The girl goes while the umbrella is on its way, and her pointer must not be used from here
    // on. The 0.7 s exceed the 0.65 s within which the stick would otherwise be enabled.
    engine::Destroy(girl->gameObject());
    Seconds(0.7f);
    EXPECT_FALSE(stick->isEnabled);
}

TEST_F(CharacterTest, ACharacterBecomesAHintTargetWhenItsItemIsCollectedIfAsked) {
    Boy* boy = MakeCharacter<Boy>("Boy");
    boy->hintEnabled = false;
    // Three collect events tell the conditions apart: the right item without the option, the wrong
    // item with it, and finally both together.
    ItemEvent(EventManager::InventoryEventType::Collect, "Telescope02");
    EXPECT_FALSE(boy->hintEnabled);
    boy->shouldEnableHintOnItemCollect = true;
    ItemEvent(EventManager::InventoryEventType::Collect, "Coconut01");
    EXPECT_FALSE(boy->hintEnabled);
    ItemEvent(EventManager::InventoryEventType::Collect, "Telescope02");
    EXPECT_TRUE(boy->hintEnabled);
}

TEST_F(CharacterTest, AnInventoryReactorReportsItsEventForItsItemWhileActive) {
    auto* reactor = MakeCharacter<InventoryReactor>("CoconutWatch");
    reactor->eventType = EventManager::InventoryEventType::Combine;
    reactor->itemId = "Coconut01";
    // The first event has the right item but the wrong type, the second the right type but the
    // wrong item. Only the third matches both and is reported.
    ItemEvent(EventManager::InventoryEventType::Collect, "Coconut01");
    ItemEvent(EventManager::InventoryEventType::Combine, "Stick01");
    ItemEvent(EventManager::InventoryEventType::Combine, "Coconut01");
    EXPECT_EQ(trace, (Trace{"level Action CoconutWatch 0", "hint tracking"}));
    reactor->gameObject()->SetActive(false);
    ItemEvent(EventManager::InventoryEventType::Combine, "Coconut01");
    // Still the two entries from before, Action and hint tracking, so the matching event was
    // ignored while the object was inactive.
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(CharacterTest, AFloatingRevealPopsInAfterItsDelayBobsAndGoesBackWhenDeactivated) {
    engine::GameObject* key = engine::GameObject::Create("Key");
    key->transform()->SetLocalPosition({0, 2, 0});
    key->SetActive(false);
    auto* floatable = key->AddComponent<Floatable>();
    floatable->rotate = false;
    floatable->Activate(0.5f);
    // The scale shrinks at once, before the delay of 0.5 s has passed, so the object is already
    // tiny when it turns active between 0.4 and 0.6 s.
    EXPECT_NEAR(key->transform()->localScale().x, 0.01f, 1e-6f);
    Seconds(0.4f);
    EXPECT_FALSE(key->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(key->activeSelf());
    Seconds(1.5f);
    EXPECT_LT(key->transform()->localPosition().y, 2.0f) << "bobbing";
    EXPECT_NEAR(key->transform()->localScale().x, 1.0f, 1e-3f) << "the punch has settled";
    floatable->Deactivate();
    Step(30);
    // The comparison is exact, so the object has to end on its original position and not merely
    // near it.
    EXPECT_EQ(key->transform()->localPosition(), engine::Vec3(0, 2, 0));
}

} // namespace
