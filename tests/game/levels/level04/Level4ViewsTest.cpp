/*
 * Checks the level's views one at a time: the chimney's bolts, the pin lock, the elevator's
 * shutter and some smaller views. Most tests skip real touches: they set a slider's progress or
 * notch and pass the matching event to the view's ReceiveComponentEvent, so only the view's own
 * rules are under test. The larger puzzles have a fixture that builds on Level4Fixture, fills the
 * view's fields and then calls level->Init, in that order. Tests of delayed motion use Run to step
 * time before looking at positions and angles.
 */
#include "Level4Fixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/puzzles/ElevatorPanelView.h"

namespace {

using Level4ViewsTest = Level4Fixture;
using Evt = BaseComponent::ComponentEventType;

// ---- the chimney's bolts ---------------------------------------------------------------------

struct BoltCase {
    // A row gives how far each bolt is drawn, as a share of its travel, and whether the door
    // should then open.
    const char* name;
    float first;
    float second;
    bool opens;
};

struct ChimneyBolts : Level4Fixture {
    Slider* bolt1 = nullptr;
    Slider* bolt2 = nullptr;
    Touchable* pliers = nullptr;
    engine::GameObject* door = nullptr;

    void SetUp() override {
        Level4Fixture::SetUp();
        door = Child(chimney->gameObject(), "ChimneyDoor");
        chimney->chimneyDoor = door;
        bolt1 = Child(chimney->gameObject(), "Bolt1")->AddComponent<Slider>();
        bolt2 = Child(chimney->gameObject(), "Bolt2")->AddComponent<Slider>();
        chimney->slider1 = bolt1;
        chimney->slider2 = bolt2;
        pliers = AddTouchable(Level4::PLIERS_PICKUP_TARGET, Touchable::TouchableType::Pickable);
        // The pliers start out of reach, so finding them enabled shows that the opened door
        // released them.
        pliers->Enable(false);
        chimney->pliers = pliers;
        level->Init();
        Run(0.02); // the bolts start up
    }
    // Progress is written to the bolt as well as sent with the event, because the view needs the
    // other bolt's place too and an event carries just one.
    void Slide(Slider* bolt, float to) {
        bolt->progress = to;
        chimney->ReceiveComponentEvent(bolt, Evt::Update, to);
    }
};

class ChimneyBoltsTest : public ChimneyBolts, public ::testing::WithParamInterface<BoltCase> {};

// Both results are compared with the same flag, so a door that stays shut must also keep the
// pliers out of reach.
TEST_P(ChimneyBoltsTest, TheDoorSlidesOnlyWithBothBoltsPastTheirMarks) {
    Slide(bolt1, GetParam().first);
    Slide(bolt2, GetParam().second);
    // Time passes in the shut cases too, so a door that opened late would be caught.
    Run(0.8);
    EXPECT_EQ(chimney->isComplete, GetParam().opens);
    EXPECT_EQ(pliers->isEnabled, GetParam().opens);
    if (!GetParam().opens)
        return;
    EXPECT_FLOAT_EQ(LocalZ(door), ChimneyView::DOOR_OPEN_Z);
    EXPECT_EQ(bolt1->transform()->parent(), door->transform()) << "the bolts go with the door";
    EXPECT_FALSE(bolt1->isEnabled);
    EXPECT_FALSE(chimney->hintEnabled);
}

// The rows sit close to the marks on both sides: the first bolt fails at 0.65 and passes at 0.66,
// the second fails at 0.8 and passes at 0.81. In the failing rows the other bolt is fully drawn,
// so the short one alone must keep the door shut.
INSTANTIATE_TEST_SUITE_P(Bolts, ChimneyBoltsTest,
                         ::testing::Values(BoltCase{"BothPast", 0.66f, 0.81f, true},
                                           BoltCase{"FirstShort", 0.65f, 1, false},
                                           BoltCase{"SecondShort", 1, 0.8f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The view must judge where the bolts are now and not remember that one was once drawn. Bolt1 goes
// to 1 and back to 0.2, so drawing bolt2 opens nothing; once bolt1 is at 0.9 both are past their
// marks and the door opens.
TEST_F(ChimneyBolts, ABoltPushedBackBeforeTheOtherIsDrawnKeepsTheDoorShut) {
    Slide(bolt1, 1);
    Slide(bolt1, 0.2f);
    Slide(bolt2, 1);
    Run(0.8);
    EXPECT_FALSE(chimney->isComplete);
    Slide(bolt1, 0.9f);
    Run(0.8);
    EXPECT_TRUE(chimney->isComplete);
}

// ---- the pin lock ----------------------------------------------------------------------------

struct PinLock : Level4Fixture {
    std::vector<Slider*> pins;
    void SetUp() override {
        Level4Fixture::SetUp();
        for (int i = 0; i < 5; ++i) {
            auto* pin = Child(lock->gameObject(), "Pin" + std::to_string(i))->AddComponent<Slider>();
            // The ids run from puzzleLockSlider001 to puzzleLockSlider005, one higher than the
            // pin's index.
            pin->componentId = "puzzleLockSlider00" + std::to_string(i + 1);
            // A travel of 0.4 split into five notches, 0 to 4, puts them 0.1 apart: notch 3 is at
            // height 0.3.
            pin->endPosition = {0, 0.4f, 0};
            pin->snap = pin->splitSnap = true;
            pin->splitParts = 5;
            pins.push_back(pin);
            lock->pins.push_back(pin);
        }
        level->Init();
    }
    // Sets the notch and reports it as a finished snap. The pin itself is not moved, so tests
    // using this check the lock's state and not the pins' heights.
    void SetPin(int i, int notch) {
        pins[static_cast<size_t>(i)]->snapPositon = notch;
        lock->ReceiveComponentEvent(pins[static_cast<size_t>(i)], Evt::Snap, {});
    }
};

TEST_F(PinLock, ThePinsStartAtTheirNotchesAndTheCodeOpensTheLock) {
    // These are the notches the lock gives its pins by itself. The code that opens it is 2, 3, 1,
    // 2, 0, so no pin starts in its right place.
    const int start[] = {0, 1, 0, 4, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pins[static_cast<size_t>(i)]->snapPositon, start[i]);
        EXPECT_NEAR(pins[static_cast<size_t>(i)]->transform()->localPosition().y, 0.1f * start[i], 1e-5);
    }
    SetPin(0, 2);
    SetPin(1, 3);
    SetPin(2, 1);
    SetPin(3, 2);
    EXPECT_FALSE(lock->isComplete);
    // The last pin is set to the notch it started at, so four pins are right and the lock must
    // stay shut until that pin goes to 0.
    SetPin(4, 1);
    EXPECT_FALSE(lock->isComplete) << "one pin off";
    SetPin(4, 0);
    EXPECT_TRUE(lock->isComplete);
}

TEST_F(PinLock, TheSkipSetsEveryPinAndOpens) {
    lock->SkipPuzzle();
    EXPECT_TRUE(lock->isComplete);
    // Pin 1 belongs at notch 3, or 0.3 up, and started at 0.1, so the skip has to move the pins
    // and not only mark the lock complete.
    EXPECT_NEAR(pins[1]->transform()->localPosition().y, 0.3f, 1e-5);
}

// ---- the elevator's shutter ------------------------------------------------------------------

struct Shutter : Level4Fixture {
    Slider* top = nullptr;
    engine::GameObject* middle = nullptr;
    engine::GameObject* bottom = nullptr;
    Touchable* panelTarget = nullptr;
    void SetUp() override {
        Level4Fixture::SetUp();
        top = Child(elevatorView->gameObject(), "Slat1")->AddComponent<Slider>();
        // The slats start at heights 2, 1.3 and 0.6, which are gaps of 0.7 and 1.4 below the top
        // one and match the largest gaps set below.
        top->transform()->SetLocalPosition({0, 2, 0});
        middle = Child(elevatorView->gameObject(), "Slat2");
        middle->transform()->SetLocalPosition({0, 1.3f, 0});
        bottom = Child(elevatorView->gameObject(), "Slat3");
        bottom->transform()->SetLocalPosition({0, 0.6f, 0});
        elevatorView->metalSlider = top;
        elevatorView->metalSlider2 = middle;
        elevatorView->metalSlider3 = bottom;
        // For each lower slat the first distance is the largest gap it may have below the top slat
        // and the second the smallest. Between the two it stays where it is.
        elevatorView->slider2distance = 0.7f;
        elevatorView->slider2distance2 = 0.05f;
        elevatorView->slider3distance = 1.4f;
        elevatorView->slider3distance2 = 0.1f;
        panelTarget = AddTouchable("electricPanel", Touchable::TouchableType::OpenView);
        panelTarget->Enable(false);
        elevatorView->electricPuzzle = panelTarget;
        level->Init();
        Run(0.02);
    }
    void MoveTop(float y) {
        // The slider's target and its actual place are set together, so the slat is at the new
        // height at once and has no way left to travel when time is stepped.
        top->targetPosition = {0, y, 0};
        top->transform()->SetLocalPosition(top->targetPosition);
        Run(0.02);
    }
};

TEST_F(Shutter, TheSlatsBelowArePushedAndPulledWithinTheirPlay) {
    // With the top at 1 the middle may lie between 0.3 and 0.95, so from 1.3 it is pushed to 0.95.
    // The bottom may lie between -0.4 and 0.9, so it stays at 0.6.
    MoveTop(1);
    EXPECT_NEAR(LocalY(middle), 0.95f, 1e-5) << "pushed down";
    EXPECT_NEAR(LocalY(bottom), 0.6f, 1e-5) << "still within its play";
    // With the top at 2.5 the lower limits become 1.8 and 1.1. Both slats are below them and are
    // pulled up exactly that far.
    MoveTop(2.5f);
    EXPECT_NEAR(LocalY(middle), 1.8f, 1e-5) << "pulled up";
    EXPECT_NEAR(LocalY(bottom), 1.1f, 1e-5);
}

TEST_F(Shutter, OpenedToItsStopTheDoorLetsThePanelBeReached) {
    // A snap at another notch comes first, to show that the event alone does not open the door.
    top->snapPositon = 0;
    elevatorView->ReceiveComponentEvent(top, Evt::Snap, {});
    EXPECT_FALSE(elevatorView->isComplete);
    top->snapPositon = ElevatorView::OPEN_NOTCH;
    elevatorView->ReceiveComponentEvent(top, Evt::Snap, {});
    EXPECT_TRUE(elevatorView->isComplete);
    EXPECT_FALSE(top->isEnabled);
    EXPECT_TRUE(panelTarget->isEnabled);
}

// ---- small views -----------------------------------------------------------------------------

TEST_F(Level4ViewsTest, TheRedBoxLidSpringsWhenTheBarIsOffAndOpensWhenTapped) {
    engine::GameObject* lid = Child(box->gameObject(), "Lid");
    box->redBoxTop = lid;
    auto* openLid = AddTouchable(Level4::CHEST_OPEN_TARGET, Touchable::TouchableType::Normal);
    // The lid's target and the umbrella start disabled, so each can be seen to open up at its own
    // step.
    openLid->Enable(false);
    box->openRedBox = openLid;
    auto* umbrella = AddTouchable(Level4::UMBRELLA_PICKUP_TARGET, Touchable::TouchableType::Pickable);
    umbrella->Enable(false);
    box->boxItems.push_back(umbrella);
    level->Init();
    auto* bar = AddTouchable(Level4::WOODEN_BAR_PICKUP_TARGET, Touchable::TouchableType::Pickable);
    box->ReceiveComponentEvent(bar, Evt::Action, std::string());
    // The lid is still springing at 0.3 seconds and done by 0.55, resting at 8 degrees; only then
    // may it be tapped.
    Run(0.3);
    EXPECT_FALSE(openLid->isEnabled) << "until the lid has sprung";
    Run(0.25);
    EXPECT_TRUE(openLid->isEnabled);
    EXPECT_NEAR(lid->transform()->localEulerAngles().x, 8, 0.01);
    box->ReceiveComponentEvent(openLid, Evt::Action, std::string());
    // The umbrella is freed by the tap itself, before the lid has finished turning to 90 degrees.
    EXPECT_TRUE(umbrella->isEnabled);
    Run(2.1);
    EXPECT_NEAR(lid->transform()->localEulerAngles().x, 90, 0.05);
}

TEST_F(Level4ViewsTest, TheGirlTalksAgainOnceHerHairStickIsTaken) {
    auto* girlView = static_cast<GirlView*>(level->GetView(Level4::GIRL));
    auto* girlChar = Child(girlView->gameObject(), "Girl")->AddComponent<Character>();
    // Disabled first, so the check below shows that taking the stick makes her answer again.
    girlChar->Enable(false);
    girlView->girl = girlChar;
    level->Init();
    auto* stick = AddTouchable(GirlView::HAIR_STICK_ID, Touchable::TouchableType::Pickable);
    girlView->ReceiveComponentEvent(stick, Evt::Action, std::string());
    EXPECT_TRUE(girlChar->isEnabled);
    EXPECT_EQ(girlChar->state, GirlView::AFTER_THE_TRADE);
}

TEST_F(Level4ViewsTest, TheBarDropsIntoPlace) {
    auto* barView = static_cast<WoodenBarView*>(level->GetView(Level4::WOODENBAR));
    engine::GameObject* bar = Child(barView->gameObject(), "Bar");
    bar->SetActive(false);
    barView->planksObj = bar;
    level->Init();
    barView->ReceiveComponentEvent(
        AddTouchable(Level4::WOODEN_BAR_TARGET, Touchable::TouchableType::UseTarget), Evt::Action,
        std::string("WoodenBar04"));
    EXPECT_TRUE(bar->activeSelf());
    // No time has passed yet: the bar is shown at its full height at once and then falls to 0
    // within 0.75 seconds.
    EXPECT_NEAR(LocalY(bar), WoodenBarView::DROP_HEIGHT, 1e-5);
    Run(0.75);
    EXPECT_NEAR(LocalY(bar), 0, 1e-5);
}

TEST_F(Level4ViewsTest, EachPanelButtonPlaysItsOwnPress) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The three buttons share one controller, so any of them could play any press. The view has to
    // pick the state that belongs to the button's place.
    for (const char* state : {"Rest", "ButtonClick", "ButtonClick_01", "ButtonClick_02"})
        controller->states.push_back({state});
    auto* panel = AddView<ElevatorPanelView>("ElevatorPanelView");
    std::vector<engine::Animator*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* animator =
            Child(panel->gameObject(), "Button" + std::to_string(i))->AddComponent<engine::Animator>();
        animator->SetController(controller);
        panel->anims.push_back(animator);
        buttons.push_back(animator);
    }
    level->Init();
    auto* second = AddTouchable("button2", Touchable::TouchableType::Normal);
    panel->ReceiveComponentEvent(second, Evt::Action, std::string());
    Run(0.05);
    // The id button2 means the second animator, index 1, and the state ending in _01; the other
    // two must stay at rest.
    EXPECT_EQ(buttons[1]->currentStateName(), "ButtonClick_01");
    EXPECT_EQ(buttons[0]->currentStateName(), "Rest");
    EXPECT_EQ(buttons[2]->currentStateName(), "Rest");
}

} // namespace
