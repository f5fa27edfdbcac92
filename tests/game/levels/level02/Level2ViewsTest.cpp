/*
 * Exercises the level's close-up views one at a time: the stone circle, the number lock, the
 * plates over the helmet and the cap that takes the gem. Input goes in as collider presses or as
 * component events handed straight to a view, and the result is read from states, poses, enabled
 * flags and the shared completion count. The circle and the lock have fixtures of their own that
 * build the rings or wheels before Init. Turning takes time and blocks further input, so most
 * presses are followed by a Run that outlasts the turn.
 */
#include "Level2Fixture.h"
#include "game/components/LockNumber.h"
#include "game/components/Touchable.h"
#include "game/levels/level02/StoneCircle.h"

#include <cmath>

namespace {

using Evt = BaseComponent::ComponentEventType;

// The ring shows the pose of these local Euler angles.
bool ShowsPose(const StoneCircle* ring, const engine::Vec3& euler) {
    // A throwaway object turns the Euler angles into a rotation by the engine's own conversion, so
    // both sides follow the same axis order.
    engine::GameObject* probe = engine::GameObject::Create("Probe");
    probe->transform()->SetLocalEulerAngles(euler);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the poses, so 1 - 1e-5 allows a difference
    // of about half a degree.
    const bool same = std::abs(glm::dot(ring->transform()->localRotation(),
                                        probe->transform()->localRotation())) > 1 - 1e-5f;
    engine::Destroy(probe);
    return same;
}

// ---- the stone circle ------------------------------------------------------------------------

// Three rings: the outer and the inner are each geared to the middle one.
struct CircleTest : Level2Fixture {
    std::vector<StoneCircle*> rings;
    // Named as the sender when a test puts the missing piece in.
    Touchable* pieceTarget = nullptr;
    void SetUp() override {
        Level2Fixture::SetUp();
        pieceTarget = AddComponentTo<Touchable>(circleView, Level2::PUZZLE_CIRCLE_TARGET);
        circleView->circlePiece = Child(circleView->gameObject(), "Piece");
        circleView->playerHelmet = level->helmet;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* ring = Child(circleView->gameObject(), "Ring" + std::to_string(i));
            // Colliders and rings are pushed in the same order, so one index means the same ring
            // in objects, circles and rings.
            circleView->objects.push_back(ring->AddComponent<engine::BoxCollider>());
            rings.push_back(ring->AddComponent<StoneCircle>());
            circleView->circles.push_back(rings.back());
        }
        // Gearing runs one way: rings 0 and 2 each take ring 1 along, and ring 1 has no
        // connections.
        rings[0]->connected.push_back(rings[1]);
        rings[2]->connected.push_back(rings[1]);
        level->Init();
        Run(0.1);
    }
    void SetStates(std::vector<int> states) {
        for (size_t i = 0; i < rings.size(); ++i) {
            rings[i]->state = states[i];
            // Setting state alone would leave the ring in its old pose; ShowState brings the
            // transform into line before a pose is compared.
            rings[i]->ShowState();
        }
    }
    std::vector<int> States() const {
        std::vector<int> states;
        for (const StoneCircle* ring : rings)
            states.push_back(ring->state);
        return states;
    }
    // Brings the circle to the point where rings accept presses. The first wait lets the view
    // open, and the last second outlasts the roughly 0.95 s for which the piece keeps the view
    // busy.
    void OpenWithPiece() {
        level->OpenView(Level2::CIRCLE_PUZZLE_VIEW, false);
        Run(0.7);
        circleView->ReceiveComponentEvent(pieceTarget, Evt::Action, std::string(Level2::STONE_CIRCLE_ITEM));
        Run(1);
    }
    void Press(int ring) {
        rings[static_cast<size_t>(ring)]->OnColliderDown();
        // Longer than one turn, so the next press is not dropped for coming too early.
        Run(0.35);
    }
};

TEST_F(CircleTest, TheRingsTurnOnlyOnceThePieceIsIn) {
    level->OpenView(Level2::CIRCLE_PUZZLE_VIEW, false);
    Run(0.7);
    EXPECT_FALSE(circleView->objects[0]->enabled()) << "the rings are jammed without their piece";
    EXPECT_FALSE(circleView->canSkip);

    circleView->ReceiveComponentEvent(pieceTarget, Evt::Action, std::string(Level2::STONE_CIRCLE_ITEM));
    EXPECT_TRUE(circleView->busy);
    // The piece's two moves take 0.3 s and 0.6 s; the extra 0.05 s steps past their end, when the
    // view stops being busy and frees the rings.
    Run(0.3 + 0.6 + 0.05);
    EXPECT_FALSE(circleView->busy);
    EXPECT_TRUE(circleView->canSkip);
    EXPECT_TRUE(circleView->objects[0]->enabled());
    const engine::Vec3 seat = circleView->circlePiece->transform()->localPosition();
    EXPECT_NEAR(glm::length(seat - engine::Vec3(-4.862348f, 0.41903f, -3.439374f)), 0, 1e-4);

    // Leaving the view switches the ring colliders off again. Reopening switches them on without a
    // second piece, so the view must remember that it was placed.
    level->OpenMainCamera(true);
    Run(0.1);
    EXPECT_FALSE(circleView->objects[0]->enabled());
    level->OpenView(Level2::CIRCLE_PUZZLE_VIEW, false);
    Run(0.7);
    EXPECT_TRUE(circleView->objects[0]->enabled()) << "the piece stays in";
}

TEST_F(CircleTest, APressTurnsTheRingAndTheRingsGearedToIt) {
    OpenWithPiece();
    SetStates({3, 1, 2});
    Press(0);
    // 3 + 1 comes round to 0, at the rest pose itself.
    EXPECT_EQ(States(), (std::vector<int>{0, 2, 2}));
    EXPECT_TRUE(ShowsPose(rings[0], rings[0]->restRotation));
    Press(1);
    EXPECT_EQ(States(), (std::vector<int>{0, 3, 2})) << "the middle ring drives no other";
    // Ring 2 goes from 2 to 3 and takes ring 1 from 3 round to 0. Ring 2 is then the only one away
    // from 0, so the circle is not yet complete.
    Press(2);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 3}));
    EXPECT_FALSE(circleView->isComplete);
    // State 3 is three quarter turns, 3 * 90 = 270 degrees about z on top of the rest pose.
    EXPECT_TRUE(ShowsPose(rings[2], rings[2]->restRotation + engine::Vec3(0, 0, 270)));
}

TEST_F(CircleTest, APressWhileRingsTurnIsIgnored) {
    OpenWithPiece();
    SetStates({1, 1, 1});
    rings[0]->OnColliderDown();
    Run(0.1);
    // Ring 2 is standing still, yet its press is dropped too: one turn blocks the whole circle.
    // Only the first press counts, taking rings 0 and 1 from 1 to 2; a second one on ring 0 would
    // have left both at 3.
    rings[2]->OnColliderDown();
    rings[0]->OnColliderDown();
    Run(0.3);
    EXPECT_EQ(States(), (std::vector<int>{2, 2, 1}));
}

TEST_F(CircleTest, TheCircleIsSolvedWhenTheLastRingComesHome) {
    OpenWithPiece();
    // One press away from solved: ring 2 goes from 3 to 0 and takes ring 1 from 3 to 0 with it,
    // while ring 0 is home already.
    SetStates({0, 3, 3});
    Press(2);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(circleView->isComplete);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(circleView->objects[0]->enabled()) << "a solved circle takes no presses";
}

TEST_F(CircleTest, SkippingTurnsEveryRingHome) {
    OpenWithPiece();
    SetStates({1, 2, 3});
    rings[1]->OnColliderDown(); // still turning when the skip is bought
    // The skip has to override a turn in progress; otherwise ring 1 could finish its own move
    // after being sent home.
    circleView->SkipPuzzle();
    Run(0.35);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(completions, 1);
    for (StoneCircle* ring : rings)
        EXPECT_TRUE(ShowsPose(ring, ring->restRotation));
}

TEST_F(CircleTest, TheHelmetComesOffWhileTheCircleIsShown) {
    level->helmet->SetActive(true);
    level->OpenView(Level2::CIRCLE_PUZZLE_VIEW, false);
    // No time is run, so the helmet must change within the call that opens or closes the view. The
    // view has to remember whether it was worn, as the second round shows.
    EXPECT_FALSE(level->helmet->activeSelf());
    level->OpenMainCamera(true);
    EXPECT_TRUE(level->helmet->activeSelf());
    level->helmet->SetActive(false);
    level->OpenView(Level2::CIRCLE_PUZZLE_VIEW, false);
    level->OpenMainCamera(true);
    EXPECT_FALSE(level->helmet->activeSelf()) << "nor is one put on that was not worn";
}

// ---- the number lock -------------------------------------------------------------------------

struct LockTest : Level2Fixture {
    std::vector<LockNumber*> wheels;
    void SetUp() override {
        Level2Fixture::SetUp();
        // The wheels are added in the order of WHEEL_IDS, so wheel i belongs to digit i of the
        // combination.
        for (const char* id : LockView::WHEEL_IDS) {
            wheels.push_back(AddComponentTo<LockNumber>(lockView, id));
            lockView->lockNumbers.push_back(wheels.back());
        }
        level->Init();
        Run(0.1);
    }
};

TEST_F(LockTest, TheLockOpensOnceWhenTheWheelsShowTheCode) {
    const std::vector<int> almost{2, 5, 9, 3};
    for (size_t i = 0; i < wheels.size(); ++i)
        wheels[i]->currentNumber = almost[i];
    wheels[1]->OnColliderDown(); // 5 turns on to 6: no longer the code
    Run(0.25);
    EXPECT_EQ(completions, 0);
    // Put back without a turn, leaving 2, 5, 9, 3. The lock is then updated by hand to show that
    // three right wheels do not open it.
    wheels[1]->currentNumber = 5;
    lockView->OnUpdate(nullptr);
    EXPECT_EQ(completions, 0) << "the last wheel still shows 3";

    // The press takes 3 on to 4 and completes the code, but the lock may open only when the wheel
    // has stopped: not at 0.1 s, but by 0.25 s.
    wheels[3]->OnColliderDown();
    Run(0.1);
    EXPECT_EQ(completions, 0) << "the wheel is still turning";
    Run(0.15);
    EXPECT_EQ(completions, 1);
    // A wheel reporting again, or telling of its stop, opens nothing more.
    wheels[3]->Rotate();
    Run(0.25);
    lockView->ReceiveComponentEvent(wheels[0], Evt::Stop, 0.0f);
    lockView->ReceiveComponentEvent(wheels[2], Evt::Snap, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(LockTest, SkippingSetsEachWheelToItsDigit) {
    lockView->SkipPuzzle();
    Run(0.25);
    for (size_t i = 0; i < wheels.size(); ++i) {
        EXPECT_EQ(wheels[i]->currentNumber, LockView::combination[i]);
        // Adding 360 before the remainder turns a negative angle into its equal between 0 and 360,
        // so both sides are compared within one turn.
        EXPECT_NEAR(std::fmod(wheels[i]->transform()->localEulerAngles().z + 360, 360),
                    std::fmod(LockNumber::AngleOfNumber(LockView::combination[i]), 360), 1e-3);
    }
    EXPECT_EQ(completions, 1);
}

// ---- the plates over the helmet and the hatch cap -------------------------------------------

TEST_F(Level2Fixture, ThePlatesComeOffFromTheTopDownToTheHelmet) {
    std::vector<Touchable*> plates;
    for (const char* id : {HelmetView::PLATE_1_ID, HelmetView::PLATE_2_ID, HelmetView::PLATE_3_ID})
        plates.push_back(AddComponentTo<Touchable>(helmetView, id));
    auto* helmet = AddComponentTo<Touchable>(helmetView, HelmetView::HELMET_ID);
    helmetView->plate1 = plates[0];
    helmetView->plate2 = plates[1];
    helmetView->helmet = helmet;
    helmetView->oxygenTank = Child(helmetView->gameObject(), "OxygenTank");
    level->Init();
    // Disabled after Init so that only plate 3 can be taken first; each removal then enables just
    // the next piece down.
    plates[0]->Enable(false);
    plates[1]->Enable(false);
    helmet->Enable(false);

    helmetView->ReceiveComponentEvent(plates[2], Evt::Action, std::string());
    EXPECT_TRUE(plates[1]->isEnabled);
    EXPECT_FALSE(plates[0]->isEnabled);
    helmetView->ReceiveComponentEvent(plates[1], Evt::Action, std::string());
    EXPECT_TRUE(plates[0]->isEnabled);
    EXPECT_FALSE(helmet->isEnabled);
    helmetView->ReceiveComponentEvent(plates[0], Evt::Action, std::string());
    EXPECT_TRUE(helmet->isEnabled);
    EXPECT_TRUE(helmetView->oxygenTank);
    helmetView->ReceiveComponentEvent(helmet, Evt::Action, std::string());
    Run(0.05);
    EXPECT_FALSE(helmetView->oxygenTank) << "the tank goes with the helmet";
}

TEST_F(Level2Fixture, TheGemDropsIntoTheCap) {
    auto* cap = AddComponentTo<Touchable>(capView, Level2::GEM_TARGET);
    capView->gem = Child(capView->gameObject(), "SetGem");
    capView->gem->transform()->SetLocalPosition({0, 0.5f, 0});
    capView->gem->SetActive(false);
    level->Init();
    capView->ReceiveComponentEvent(cap, Evt::Action, std::string("Gem02"));
    EXPECT_TRUE(capView->gem->activeSelf());
    // The gem appears 0.02 above its resting height of 0.5 and sinks back to it, so the resting
    // place is the one it had before Init.
    EXPECT_FLOAT_EQ(capView->gem->transform()->localPosition().y, 0.52f);
    Run(0.65);
    EXPECT_FLOAT_EQ(capView->gem->transform()->localPosition().y, 0.5f);
}

} // namespace
