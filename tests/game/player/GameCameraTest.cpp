/*
 * Drives the game camera through its modes: menu, swing-in at level start, following the player,
 * flights into close-up views and back. The fixture builds a camera rig, a player and a look-at
 * marker, then advances the engine in fixed 1/60 s frames, so that durations can be checked by
 * counting frames. Many tests begin with Follow, which starts a level and waits for the swing-in
 * to settle. Several interrupt one movement with another, to check that the older one no longer
 * changes the mode, position or field of view.
 */
#include "game/player/GameCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shake.h"
#include "game/components/View.h"
#include "game/core/EventManager.h"
#include "game/core/Settings.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace {

using Mode = IGameCamera::CameraMode;
using GestureEvent = EventManager::GestureEventType;
constexpr float FRAME = 1.0f / 60.0f;

struct GameCameraTest : ::testing::Test {
    engine::Engine engine;
    Settings settings;
    engine::Camera* camera = nullptr;
    GameCamera* rig = nullptr;
    engine::GameObject* player = nullptr;
    const engine::Vec3 menuPosition{0, 9, -18};

    void SetUp() override {
        EventManager::ResetForTests();
        settings.followCameraFOV = 50;
        settings.startZoomOutDistance = 3;
        // The global pointer refers to a member of this fixture, so it is set before the rig is
        // initialised and cleared again in TearDown.
        Settings::instance = &settings;
        player = engine::GameObject::Create("Player");
        engine::GameObject* marker = engine::GameObject::Create("LookAt");
        engine::GameObject* body = engine::GameObject::Create("GameCamera");
        // The pose is given before Init, since it is the one that the menu mode is later expected
        // to return to.
        body->transform()->SetPosition(menuPosition);
        body->transform()->SetEulerAngles({25, 0, 0});
        camera = body->AddComponent<engine::Camera>();
        rig = body->AddComponent<GameCamera>();
        rig->player = player;
        rig->lookAtTarget = marker;
        rig->Init(camera);
        Run(FRAME);
    }
    void TearDown() override {
        Settings::instance = nullptr;
        EventManager::ResetForTests();
    }
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed time, which could otherwise add a frame:
        // 0.5 s should be 30 steps, not 31.
        for (float t = 0; t < seconds - 1e-4f; t += FRAME)
            engine.Step(FRAME);
    }
    // A close-up view whose pose camera stands at pose, looking at the view object at target.
    View* MakeView(const engine::Vec3& pose, const engine::Vec3& target, float fov = 30, bool popup = false) {
        engine::GameObject* object = engine::GameObject::Create("View");
        object->transform()->SetPosition(target);
        View* view = object->AddComponent<View>();
        view->isPopup = popup;
        engine::GameObject* poseObject = engine::GameObject::Create("Pose", object->transform());
        // Set as a world position, so the pose does not shift with its parent, which already
        // stands at the target.
        poseObject->transform()->SetPosition(pose);
        poseObject->transform()->LookAt(target);
        auto* poseCamera = poseObject->AddComponent<engine::Camera>();
        poseCamera->fieldOfView = fov;
        view->camera = poseCamera;
        return view;
    }
    void Follow() {
        // The first value is the yaw H and the last the follow distance, as the swing-in test
        // below shows.
        rig->StartLevel({0, 30, 6});
        Run(1.5f); // the swing-in has settled
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_EQ(rig->mode(), Mode::Follow);
    }
    engine::Vec3 position() const { return camera->transform()->position(); }
    // The time from now until the camera leaves the Zooming mode.
    float FlightTime() {
        float time = 0;
        // The flight must already have begun, or the result is 0. The 10 s limit stops a flight
        // that never ends, and the result is exact only to a frame.
        while (rig->mode() == Mode::Zooming && time < 10) {
            engine.Step(FRAME);
            time += FRAME;
        }
        return time;
    }
};

TEST_F(GameCameraTest, FlightTimesScaleWithDistanceAboveTheMinimum) {
    struct Case {
        float norm;
        float distance;
        float seconds;
    };
    // With a norm of 10, a distance of 20 takes 0.6 * 20 / 10 = 1.2 s. A distance of 5 would give
    // 0.3 s and is raised to the minimum of 0.6 s. A norm of 0 must not be divided by and yields
    // the minimum as well.
    for (const Case c : {Case{10, 5, 0.6f}, Case{10, 20, 1.2f}, Case{0, 20, 0.6f}}) {
        rig->cameraNormaDistance = c.norm;
        EXPECT_NEAR(rig->ZoomTime({0, 0, 0}, {c.distance, 0, 0}, 0.6f), c.seconds, 1e-5f) << c.distance;
    }
    Follow();
    rig->cameraNormaDistance = 10;
    const engine::Vec3 from = position();
    View* view = MakeView(from + engine::Vec3(20, 0, 0), from + engine::Vec3(20, 0, 5));
    // A time of -1 selects the default of 0.6 s, which the 20 units then stretch to 1.2 s.
    rig->GoToView(view, -1, engine::Ease::OutCubic);
    EXPECT_NEAR(FlightTime(), 1.2f, 2 * FRAME);
    EXPECT_EQ(rig->mode(), Mode::View);
    EXPECT_LT(glm::distance(position(), from + engine::Vec3(20, 0, 0)), 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, 30, 1e-3f);
}

TEST_F(GameCameraTest, ACameraSetUpWithoutALookAtPointMakesItsOwnAndKeepsItsFieldOfView) {
    engine::GameObject* body = engine::GameObject::Create("BareCamera");
    auto* bareCamera = body->AddComponent<engine::Camera>();
    auto* bare = body->AddComponent<GameCamera>();
    // Unlike in SetUp, lookAtTarget is left unset, so Init has to create one.
    bare->player = player;
    bare->Init(bareCamera);
    ASSERT_TRUE(bare->lookAtTarget);
    bare->StartLevel({0, 30, 6});
    Run(1.5f);
    View* view = MakeView(position() + engine::Vec3(4, 0, 0), position() + engine::Vec3(4, 0, 5));
    bare->GoToView(view, -1, engine::Ease::OutCubic);
    Run(2);
    EXPECT_NEAR(bareCamera->fieldOfView, 30, 1e-3f);
}

TEST_F(GameCameraTest, APopupFliesFourStraightBackWithoutMovingTheLookAtPoint) {
    Follow();
    rig->cameraNormaDistance = 10;
    const engine::Vec3 from = position();
    // Direction and look-at point are taken before the flight, because the expected end is
    // measured from where the camera is now, not from the view's pose camera.
    const engine::Vec3 back = -camera->transform()->forward();
    const engine::Vec3 look = rig->lookAtTarget->transform()->position();
    // The requested time of 2 has no effect on a popup, whose flight lasts 0.4 s.
    rig->GoToView(MakeView({}, {5, 0, 5}, 30, true), 2, engine::Ease::OutCubic);
    EXPECT_NEAR(FlightTime(), 0.4f, 2 * FRAME);
    EXPECT_LT(glm::distance(position(), from + 4.0f * back), 1e-3f);
    EXPECT_LT(glm::distance(rig->lookAtTarget->transform()->position(), look), 1e-4f);
}

TEST_F(GameCameraTest, PausingMidFlightEndsInTheMenuPose) {
    Follow();
    View* view = MakeView({3, 2, 0}, {3, 1, 2});
    rig->GoToView(view, -1, engine::Ease::OutCubic);
    Run(0.3f);
    rig->SetMode(Mode::Menu);
    // Long enough for the interrupted flight to have ended. If it were still running, it would
    // pull the camera off the menu pose or switch to the View mode on landing.
    Run(2);
    EXPECT_EQ(rig->mode(), Mode::Menu);
    EXPECT_LT(glm::distance(position(), menuPosition), 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 50, 1e-4f);

    // The same for the flight back to the player.
    rig->SetMode(Mode::View);
    rig->GotoMainCamera(false);
    Run(0.2f);
    rig->SetMode(Mode::Menu);
    Run(1);
    EXPECT_EQ(rig->mode(), Mode::Menu);
}

TEST_F(GameCameraTest, TheSwingInStartsOffTheYawAndFartherAndSettles) {
    rig->StartLevel({60, 30, 6});
    EXPECT_EQ(rig->mode(), Mode::Flythrough);
    // The switch from Flythrough to Follow comes 0.2 s after the start; one extra frame lets it
    // take effect.
    Run(0.2f + FRAME);
    EXPECT_EQ(rig->mode(), Mode::Follow);
    // The swing begins 25 degrees short of the yaw, at 35, and at the distance 6 plus
    // startZoomOutDistance, 6 + 3 = 9. The tolerances allow for the first frame of movement.
    EXPECT_NEAR(rig->H, 60 - 25, 3);
    EXPECT_NEAR(rig->Distance, 9, 0.3f);
    Run(0.25f);
    // The yaw arrives before the distance does. Both are compared as equal floats, so the swing
    // has to land on its targets and not merely approach them.
    EXPECT_FLOAT_EQ(rig->H, 60);
    Run(1);
    EXPECT_FLOAT_EQ(rig->Distance, 6);
}

TEST_F(GameCameraTest, AViewOpenedBeforeTheSwingInKeepsTheCameraInTheView) {
    rig->StartLevel({0, 30, 6});
    // Still before the switch to Follow at 0.2 s, which must not take the camera out of the view
    // afterwards.
    Run(0.1f);
    rig->GoToView(MakeView({3, 2, 0}, {3, 1, 2}), -1, engine::Ease::OutCubic);
    Run(1.5f);
    EXPECT_EQ(rig->mode(), Mode::View);
}

TEST_F(GameCameraTest, LookAroundIsBoundedAndLastsWhileTheFingersAreDown) {
    Follow();
    // Ten moves of 10 add up to 100, but the look-around angle stops at 40.
    for (int i = 0; i < 10; ++i)
        EventManager::FireGestureEvent(GestureEvent::Moved, 10.0f);
    EXPECT_FLOAT_EQ(rig->lookH, 40);
    EventManager::FireGestureEvent(GestureEvent::EndGesture);
    EXPECT_FLOAT_EQ(rig->lookH, 0);

    // In a view the same gesture must leave the angle alone.
    rig->SetMode(Mode::View);
    EventManager::FireGestureEvent(GestureEvent::Moved, 30.0f);
    EXPECT_FLOAT_EQ(rig->lookH, 0);
}

TEST_F(GameCameraTest, APinchZoomIsCutShortByAFlightIntoAView) {
    Follow();
    EventManager::FireGestureEvent(GestureEvent::PinchZoomOut);
    Run(0.3f);
    // The pinch widens the field of view from its base of 50. Were this still running after the
    // flight, the view's 30 would be overwritten.
    EXPECT_GT(camera->fieldOfView, 52);
    rig->GoToView(MakeView({3, 2, 0}, {3, 1, 2}, 30), -1, engine::Ease::OutCubic);
    Run(2);
    EXPECT_EQ(rig->mode(), Mode::View);
    EXPECT_NEAR(camera->fieldOfView, 30, 1e-3f);
}

TEST_F(GameCameraTest, MeetingTheLookAtPointKeepsTheFieldOfViewBelowAHalfTurn) {
    Follow();
    // The pose camera stands on the view object itself.
    View* view = MakeView({}, {2, 1, 2}, 40);
    // Moved only now, because MakeView turns the pose camera towards the target and there is no
    // direction from a point to itself. With both in one place, the camera and the look-at point
    // close in on each other during the flight, and a field of view derived from their distance
    // could reach 180 or stop being finite.
    view->camera->transform()->SetPosition({2, 1, 2});
    rig->GoToView(view, -1, engine::Ease::Linear);
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step(FRAME);
        ASSERT_TRUE(std::isfinite(camera->fieldOfView));
        ASSERT_LT(camera->fieldOfView, 180);
    }
}

TEST_F(GameCameraTest, FollowingAtALowFrameRateDoesNotOvershoot) {
    Follow();
    rig->damping = 1.01f;
    player->transform()->SetPosition({0, 0, 10});
    // A smoothing factor of damping times frame time would be 1.01 * 2 = 2.02 here and carry the
    // camera past its goal. It has to end about 6 units from the point 0.7 above the player.
    engine.Step(2.0f); // one very long frame
    const engine::Vec3 target = player->transform()->position() + engine::Vec3(0, 0.7f, 0);
    const float distance = glm::distance(position(), target);
    EXPECT_NEAR(distance, 6, 0.05f);
    EXPECT_GT(position().y, target.y); // behind and above, looking down
    EXPECT_LT(position().z, target.z);
}

TEST_F(GameCameraTest, EnteringTheMenuStopsAShake) {
    Follow();
    rig->Shake(3, 5, 0.5f);
    Run(0.2f);
    // Entered while the shake is under way; its remaining offsets must not disturb the menu pose.
    rig->SetMode(Mode::Menu);
    Run(0.5f);
    EXPECT_LT(glm::distance(position(), menuPosition), 1e-4f);
}

} // namespace
