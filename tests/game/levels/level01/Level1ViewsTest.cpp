/*
 * Works Level 1's puzzle views by hand: the container, the stone cubes, the handle and the
 * padlock. Tests wire up the parts, initialise the level, then send component events straight into
 * a view or press cubes, and let Run play the animations before checking angles, positions,
 * enabled flags and completion. The fixtures build on one another, with a shared base that counts
 * completed puzzles. Parts are attached before level->Init and mostly switched off after it, so
 * what is enabled later was enabled by the puzzle.
 */
#include "Level1Fixture.h"
#include "engine/platform/Application.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/components/DragArea.h"
#include "game/components/Rotator.h"
#include "game/components/Slider.h"
#include "game/components/Touchable.h"
#include "game/levels/level01/StoneCube.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using Evt = BaseComponent::ComponentEventType;

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so the limit 1 - 1e-5 lets them differ by about
// half a degree.
bool SameRotation(const engine::Quat& a, const engine::Quat& b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-5f;
}

// Measures the distance between the points, so the errors on all three axes together must stay
// below 1e-4.
bool Near(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(a - b) < 1e-4f;
}

struct Level1ViewsTest : Level1Fixture {
    int completions = 0;
    void SetUp() override {
        Level1Fixture::SetUp();
        EventManager::OnPuzzleEvent.Add(this, &Level1ViewsTest::OnPuzzleEvent);
    }
    void OnPuzzleEvent(EventManager::PuzzleEventType type, Puzzle*, EventPayload) {
        // The comparison adds 1 for Complete and 0 for other types, so a puzzle that reports its
        // completion twice shows up as 2.
        completions += type == EventManager::PuzzleEventType::Complete;
    }
};

// ---- the container -------------------------------------------------------------------------

struct ContainerTest : Level1ViewsTest {
    DragArea* right = nullptr;
    DragArea* left = nullptr;
    Touchable* handle = nullptr;
    Slider* plank = nullptr;
    void SetUp() override {
        Level1ViewsTest::SetUp();
        plank = AddComponentTo<Slider>(container, "slider");
        right = AddComponentTo<DragArea>(container, "woodenChestDoor001");
        left = AddComponentTo<DragArea>(container, "woodenChestDoor002");
        handle = AddComponentTo<Touchable>(container, Level1::HANDLE_ID);
        container->rightDoor = right;
        container->leftDoor = left;
        container->handle = handle;
        container->rightDoorObj = right->gameObject();
        container->leftDoorObj = left->gameObject();
        level->Init();
        // Done after Init, so that nothing it does to these parts hides whether the puzzle frees
        // them later.
        for (BaseComponent* part : {static_cast<BaseComponent*>(right), static_cast<BaseComponent*>(left),
                                    static_cast<BaseComponent*>(handle)})
            part->Enable(false);
        Run(0.1);
    }
};

TEST_F(ContainerTest, ThePlankOffAtEitherEndFreesBothDoors) {
    // A snap halfway must leave the doors locked, while one at 1 frees them. The slider's own
    // progress and the event's value are kept equal, so the two agree whichever one is read.
    plank->progress = 0.5f;
    container->ReceiveComponentEvent(plank, Evt::Snap, 0.5f);
    EXPECT_FALSE(right->isEnabled);
    plank->progress = 1;
    container->ReceiveComponentEvent(plank, Evt::Snap, 1.0f);
    EXPECT_TRUE(right->isEnabled);
    EXPECT_TRUE(left->isEnabled);
    EXPECT_FALSE(plank->isEnabled);
    // Taken while the plank still exists: the reference turns false once the object is destroyed,
    // whereas the raw plank pointer must not be used after the Run.
    engine::Ref<engine::GameObject> plankObject(plank->gameObject());
    Run(0.3);
    EXPECT_FALSE(plankObject) << "the plank is gone";
}

TEST_F(ContainerTest, DraggingSwingsADoorWithinItsRange) {
    // An x of 6000 moves the target by 100 degrees, as a speed scaled by a 1/60 s frame would.
    // From the closed angle of 4.44 the right door goes to 104.44, and the second drag would give
    // 204.44 but stops at 135. The left door cannot go above 4.44, and from there -200 would give
    // -195.56 but stops at -135.
    container->ReceiveComponentEvent(right, Evt::Update, engine::Vec3(100 * 60, 0, 0));
    EXPECT_NEAR(container->door1TargetAngle, 104.44f, 1e-3);
    container->ReceiveComponentEvent(right, Evt::Update, engine::Vec3(100 * 60, 0, 0));
    EXPECT_FLOAT_EQ(container->door1TargetAngle, 135);
    container->ReceiveComponentEvent(left, Evt::Update, engine::Vec3(100 * 60, 0, 0));
    EXPECT_FLOAT_EQ(container->door2TargetAngle, 4.44f) << "the left door opens the other way";
    container->ReceiveComponentEvent(left, Evt::Update, engine::Vec3(-200 * 60, 0, 0));
    EXPECT_FLOAT_EQ(container->door2TargetAngle, -135);
}

// releasedAt is the target angle at the moment the player lets go, not the angle the leaf has
// reached.
struct DoorRelease {
    bool rightDoor;
    float releasedAt;
    bool staysOpen;
};

class DoorReleaseTest : public ContainerTest, public ::testing::WithParamInterface<DoorRelease> {};

TEST_P(DoorReleaseTest, ADoorLetGoStaysOpenOnlyPastItsAngle) {
    const DoorRelease c = GetParam();
    DragArea* drag = c.rightDoor ? right : left;
    // A reference, so the assignment below moves the container's own target. The angle bound next
    // is the one that follows the target over time.
    float& target = c.rightDoor ? container->door1TargetAngle : container->door2TargetAngle;
    const float& angle = c.rightDoor ? container->door1Angle : container->door2Angle;
    // SetUp left the drag off. It has to be on here, or a door that falls shut could not be told
    // from one that stays open and is switched off.
    drag->Enable(true);
    target = c.releasedAt;
    container->ReceiveComponentEvent(drag, Evt::Stop, 0.0f);
    // Gives the leaf time to travel from its angle to the new target.
    Run(2);
    const float rest = c.staysOpen ? (c.rightDoor ? 135.0f : -135.0f) : 4.44f;
    EXPECT_FLOAT_EQ(angle, rest);
    EXPECT_EQ(drag->isEnabled, !c.staysOpen) << "an open door is done with";
    EXPECT_EQ(c.rightDoor ? container->rightDoorOpen : container->leftDoorOpen, c.staysOpen);
    // The right leaf turns about its right axis, the left one about its left axis.
    const engine::Vec3 hinge = c.rightDoor ? engine::Vec3(1, 0, 0) : engine::Vec3(-1, 0, 0);
    // Angles count from 4.44, where the leaf is unturned. The right door at 135 is therefore
    // turned by 130.56 degrees, the left at -135 by -139.44 about its own hinge, and a closed one
    // by 0.
    EXPECT_TRUE(
        SameRotation(drag->transform()->localRotation(), glm::angleAxis(glm::radians(rest - 4.44f), hinge)));
    EXPECT_FALSE(handle->isEnabled) << "one door is not enough";
}

// The pairs sit on either side of each limit, which is not the same for both doors: the right one
// stays open at 70 but not at 69, the left one at -65 but not at -64.
INSTANTIATE_TEST_SUITE_P(Container, DoorReleaseTest,
                         ::testing::Values(DoorRelease{true, 69, false}, DoorRelease{true, 70, true},
                                           DoorRelease{false, -65, true}, DoorRelease{false, -64, false}));

TEST_F(ContainerTest, BothDoorsOpenFreeTheHandle) {
    // 80 and -90 are both past their doors' limits. The handle is checked without a Run, so it
    // must be freed by the second release itself and not by the leaves finishing their swing.
    container->door1TargetAngle = 80;
    container->ReceiveComponentEvent(right, Evt::Stop, 0.0f);
    container->door2TargetAngle = -90;
    container->ReceiveComponentEvent(left, Evt::Stop, 0.0f);
    EXPECT_TRUE(handle->isEnabled);
}

// ---- the stone cubes -----------------------------------------------------------------------

struct StoneTest : Level1ViewsTest {
    static constexpr int CUBES = 8;
    std::vector<StoneCube*> cubes;
    void SetUp() override {
        Level1ViewsTest::SetUp();
        // The checks compare only the material name on the renderer, so empty materials under
        // these names are enough.
        engine::MaterialLibrary::Global().Set("stone", {});
        engine::MaterialLibrary::Global().Set("stoneLit", {});
        // Even cubes get alternativeState 0, the same as home, so only one turn is right for them.
        // Odd cubes are right at both 0 and 2.
        for (int i = 0; i < CUBES; ++i) {
            engine::GameObject* object = Child(stoneView->gameObject(), "StoneCube" + std::to_string(i));
            object->AddComponent<engine::MeshRenderer>();
            auto* cube = object->AddComponent<StoneCube>();
            // Odd cubes look the same half a turn on.
            cube->alternativeState = i % 2 ? 2 : 0;
            cube->normalStateMat = "stone";
            cube->correctStateMat = "stoneLit";
            stoneView->stones.push_back(cube);
            cubes.push_back(cube);
        }
        level->Init();
        Run(0.5); // the last cube's opening turn
    }
    static std::string Material(const StoneCube* cube) {
        return cube->gameObject()->GetComponent<engine::MeshRenderer>()->materialName;
    }
    // Each press adds a quarter turn, and the wait lets it finish because a press during a turn is
    // ignored. The longest case is a cube at 1 with no second right turn: 1, 2, 3, 0, three
    // presses.
    void Solve(StoneCube* cube) {
        while (!cube->IsCorrect()) {
            cube->OnColliderDown();
            Run(0.45);
        }
    }
};

TEST_F(StoneTest, CubesStartOffTheirRightTurn) {
    for (const StoneCube* cube : cubes) {
        // No cube starts at 0, yet an odd cube that draws 2 is already right, so the expected
        // material depends on IsCorrect.
        EXPECT_TRUE(cube->state == 1 || cube->state == 2);
        EXPECT_TRUE(SameRotation(cube->transform()->localRotation(),
                                 engine::QuatFromEuler({0, 0, 90.0f * static_cast<float>(cube->state)})));
        EXPECT_EQ(Material(cube), cube->IsCorrect() ? "stoneLit" : "stone");
    }
    // The last cube is not drawn but fixed at 1. That is wrong for it, since it is right only at 0
    // and 2, so the wall cannot start solved whatever the others draw.
    EXPECT_EQ(cubes.back()->state, 1);
    EXPECT_FALSE(stoneView->isComplete);
}

TEST_F(StoneTest, TheStartTurnsFollowTheRunsSeedOrTheScenesOwn) {
    // Repeats Init on the same wall and reads the states at once, since the draw sets them without
    // waiting for the cubes to turn. A scene seed of 0 means the run's seed is used.
    const auto turns = [&](unsigned runSeed, int sceneSeed) {
        engine::Application::PinRandomSeed(runSeed);
        stoneView->seed = sceneSeed;
        stoneView->Init();
        std::vector<int> states;
        for (const StoneCube* cube : cubes)
            states.push_back(cube->state);
        return states;
    };
    EXPECT_EQ(turns(11, 0), turns(11, 0)) << "a pinned run repeats";
    // Different seeds are not bound to differ: seven cubes with two choices each allow only 128
    // starts. This holds for 11 and 12 in particular, and a change to the draw may call for
    // another pair.
    EXPECT_NE(turns(11, 0), turns(12, 0)) << "another run, other turns";
    EXPECT_EQ(turns(11, 5), turns(12, 5)) << "a scene's own seed holds in every run";
}

TEST_F(StoneTest, ACubePressedWhileItTurnsDoesNotTurnAgain) {
    StoneCube* cube = cubes[0];
    const int before = cube->state;
    cube->OnColliderDown();
    // 0.2 s is in the middle of the turn, and 0.3 s more takes it past the end. A second press
    // that counted would leave the cube at before + 2 or still turning.
    Run(0.2);
    EXPECT_TRUE(cube->busy);
    cube->OnColliderDown();
    Run(0.3);
    // before is 1 or 2, so the sum is at most 3 and needs no wrapping.
    EXPECT_EQ(cube->state, before + 1);
    EXPECT_FALSE(cube->busy);
    EXPECT_TRUE(SameRotation(cube->transform()->localRotation(),
                             engine::QuatFromEuler({0, 0, 90.0f * static_cast<float>(before + 1)})));
}

TEST_F(StoneTest, ThePuzzleIsSolvedWhenTheLastCubeIsRight) {
    std::vector<StoneCube*> wrong;
    for (StoneCube* cube : cubes)
        if (!cube->IsCorrect())
            wrong.push_back(cube);
    // Asserted because back() on an empty vector is undefined.
    ASSERT_FALSE(wrong.empty());
    // Leaves exactly one cube wrong, to show that the wall waits for the last one.
    for (size_t i = 0; i + 1 < wrong.size(); ++i)
        Solve(wrong[i]);
    EXPECT_FALSE(stoneView->isComplete);
    Solve(wrong.back());
    EXPECT_TRUE(stoneView->isComplete);
    EXPECT_EQ(completions, 1);
    for (const StoneCube* cube : cubes) {
        EXPECT_TRUE(cube->state == 0 || cube->state == cube->alternativeState) << cube->state;
        EXPECT_EQ(Material(cube), "stoneLit");
    }
}

// The level can set the puzzle up before the stone panel wakes: a cube that starts right glows
// from the first frame it is seen, and at the end.
TEST_F(StoneTest, ACubeThatStartsRightGlowsThoughItWokeAfterThePuzzleStarted) {
    engine::GameObject* panel = Child(stoneView->gameObject(), "LatePanel");
    // Deactivated before the cube is added, so the cube has not woken when the puzzle is set up.
    panel->SetActive(false);
    engine::GameObject* object = Child(panel, "LateCube");
    object->AddComponent<engine::MeshRenderer>();
    auto* late = object->AddComponent<StoneCube>();
    late->alternativeState = 2;
    late->normalStateMat = "stone";
    late->correctStateMat = "stoneLit";
    // Put at the front because the last cube in the list is fixed at 1 and could never draw the 2
    // this test needs.
    stoneView->stones.insert(stoneView->stones.begin(), late);
    // Tries non-zero scene seeds, which override the run's seed, until the cube starts on its
    // second right turn. The search therefore goes the same way in every run.
    for (int seed = 1; seed < 40 && late->state != 2; ++seed) {
        stoneView->seed = seed;
        stoneView->Init();
    }
    ASSERT_EQ(late->state, 2) << "no seed starts the cube on its second right turn";
    panel->SetActive(true);
    Run(0.1);
    EXPECT_EQ(Material(late), "stoneLit");
}

TEST_F(StoneTest, AFullTurnComesBackToNoTurn) {
    StoneCube* cube = cubes[0]; // no second right state
    Solve(cube);
    EXPECT_EQ(cube->state, 0);
    // Compared exactly, unlike elsewhere: a turn left at 360 degrees would give the negated
    // quaternion, which SameRotation accepts but this check does not.
    EXPECT_EQ(cube->transform()->localRotation(), engine::Quat(1, 0, 0, 0));
}

TEST_F(StoneTest, SkippingTurnsEveryCubeHome) {
    cubes[2]->OnColliderDown(); // a cube still turning when the skip is bought
    Run(0.1);
    stoneView->SkipPuzzle();
    // The checks fall 0.75 and 1.25 s after the skip, and the puzzle completes between them.
    Run(0.75);
    EXPECT_FALSE(stoneView->isComplete) << "the cubes wait before they turn";
    Run(0.5);
    EXPECT_TRUE(stoneView->isComplete);
    EXPECT_EQ(completions, 1);
    for (const StoneCube* cube : cubes) {
        // Skipping goes to 0 even for the odd cubes, which would also be right at 2.
        EXPECT_EQ(cube->state, 0);
        EXPECT_TRUE(SameRotation(cube->transform()->localRotation(), engine::Quat(1, 0, 0, 0)));
    }
}

// ---- the handle ----------------------------------------------------------------------------

TEST_F(Level1ViewsTest, TheHandleIsHomeWhenTurnedToItsEnd) {
    auto* target = AddComponentTo<Touchable>(handleView, HandleView::HANDLE_TARGET_ID);
    auto* rotator = AddComponentTo<Rotator>(handleView, HandleView::HANDLE_USED_ID);
    rotator->minAngle = HandleView::TURNED_HOME;
    rotator->listeners.push_back(handleView->gameObject());
    handleView->handlePlace = Child(handleView->gameObject(), "HandlePlace");
    handleView->handleStone = Child(handleView->gameObject(), "HandleStone");
    level->Init();
    rotator->Enable(false);
    Run(0.1);

    handleView->ReceiveComponentEvent(target, Evt::Action, std::string("Handle01"));
    // The handle sinks in for longer than 1.15 s but is in place by 1.25 s, and only then can it
    // be turned.
    Run(1.15);
    EXPECT_FALSE(rotator->isEnabled) << "the handle is still sinking in";
    Run(0.1);
    EXPECT_TRUE(rotator->isEnabled);
    EXPECT_FLOAT_EQ(rotator->transform()->localPosition().y, -0.4257612f);

    // Both fields are set so that the rotator has no remaining distance between them to make up.
    // At -899 the handle is not yet home, so half a second passes without solving anything.
    rotator->targetAngle = rotator->value = -899;
    Run(0.5);
    EXPECT_FALSE(handleView->isComplete);
    // The socket follows currentAngle, the angle the rotator has actually reached, rather than the
    // value it was given.
    EXPECT_TRUE(SameRotation(handleView->handlePlace->transform()->localRotation(),
                             engine::QuatFromEuler({90, rotator->currentAngle, -90})))
        << "the socket turns with the handle";

    rotator->targetAngle = rotator->value = HandleView::TURNED_HOME;
    // A single frame is enough to notice the end and switch the rotator off, so the player cannot
    // turn the handle back during the pause before the slides.
    Run(1.0 / 60);
    EXPECT_FALSE(rotator->isEnabled);
    Run(0.45);
    EXPECT_FALSE(handleView->isComplete) << "solved as the slides start";
    Run(0.1);
    EXPECT_TRUE(handleView->isComplete);
    EXPECT_EQ(completions, 1);
    Run(0.7);
    EXPECT_FLOAT_EQ(handleView->handlePlace->transform()->localPosition().x, -0.197f);
    EXPECT_FLOAT_EQ(rotator->transform()->localPosition().x, -0.1924951f);
    EXPECT_FLOAT_EQ(handleView->handleStone->transform()->localPosition().x, -0.1969461f);
    // The socket keeps its final turn while it slides.
    EXPECT_TRUE(SameRotation(handleView->handlePlace->transform()->localRotation(),
                             engine::QuatFromEuler({90, HandleView::TURNED_HOME, -90})));
}

// ---- the padlock ---------------------------------------------------------------------------

TEST_F(Level1ViewsTest, TheKeyOpensThePadlockAndTheDoor) {
    auto* body = AddComponentTo<Touchable>(doorLock, DoorLockView::PADLOCK_BODY_ID);
    engine::GameObject* padlock = Child(doorLock->gameObject(), "Padlock");
    auto* keyTap = AddComponentTo<Touchable>(doorLock, DoorLockView::KEY_ID);
    keyTap->gameObject()->SetActive(false);
    doorLock->key = keyTap->gameObject();
    doorLock->padlock = padlock;
    doorLock->padlockHandle = Child(doorLock->gameObject(), "PadlockHandle");
    // The lock's objects are destroyed at the end of this test, so their fate is read through
    // these references and not through the raw pointers.
    engine::Ref<engine::GameObject> keyObject(keyTap->gameObject()), padlockObject(padlock),
        handleObject(doorLock->padlockHandle.get());
    level->Init();
    keyTap->Enable(false);
    Run(0.1);
    level->OpenView(Level1::DOORLOCK_VIEW, false);
    Run(0.7);

    doorLock->ReceiveComponentEvent(body, Evt::Action, std::string("Key01"));
    EXPECT_TRUE(keyObject->activeSelf());
    EXPECT_TRUE(Near(keyObject->transform()->localPosition(), {-2.2692f, 1.0063f, -5.5032f}));
    // The key is still moving at 0.25 s and has arrived by 0.35 s, when it first accepts a tap.
    Run(0.25);
    EXPECT_FALSE(keyTap->isEnabled) << "the key is still going in";
    Run(0.1);
    EXPECT_TRUE(keyTap->isEnabled);
    EXPECT_TRUE(Near(keyObject->transform()->localPosition(), {-2.327f, 0.974f, -5.549f}));

    doorLock->ReceiveComponentEvent(keyTap, Evt::Action, std::string());
    // Completion comes within the tap itself, before the key and padlock have moved.
    EXPECT_TRUE(doorLock->isComplete);
    EXPECT_EQ(completions, 1);
    Run(0.75);
    EXPECT_TRUE(Near(keyObject->transform()->localPosition(), doorLock->keyUnlockedPos));
    EXPECT_TRUE(Near(padlock->transform()->localPosition(), doorLock->padlockUnlockedPos));
    // After 360 degrees the quaternion may come out negated, which SameRotation treats as equal.
    EXPECT_TRUE(SameRotation(keyObject->transform()->localRotation(), engine::Quat(1, 0, 0, 0)))
        << "one full turn";
    EXPECT_EQ(CurrentViewId(), Level1::DOORLOCK_VIEW);
    EXPECT_TRUE(padlockObject && handleObject) << "the open lock stays while its view is open";

    // Brings the time since completion to 2.05 s, just past the two seconds the door waits before
    // it swings.
    Run(1.3);
    EXPECT_EQ(CurrentViewId(), -1) << "the door opens behind the player's camera";
    EXPECT_FALSE(Hotspot(Level1::DOOR)->isEnabled);
    EXPECT_FALSE(keyObject || padlockObject || handleObject) << "the lock is done with";
}

} // namespace
