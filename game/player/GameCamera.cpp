/*
 * Drives the level camera as a state machine around mode_. GoToView and GotoMainCamera store the
 * ends of a flight in from, to, fromFov and toFov, then a tween calls Blend until its completion
 * sets the next mode. LateUpdate moves the camera in Follow mode and only turns it towards the
 * lookAtTarget marker while Zooming; in other modes it leaves the pose alone. Init has to run
 * first, since it supplies the camera, the base field of view and the marker.
 */
#include "game/player/GameCamera.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "game/components/View.h"
#include "game/core/Model.h"
#include "game/core/ScaleManager.h"
#include "game/core/Settings.h"
#include "game/player/PlayerMovement.h"
#include "game/world/CutScene.h"
#include "game/world/Level.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const SWING_IN = "SwingIn";
// Nearer than this to its look-at point the camera keeps the distance for the field of view,
// which would otherwise open up to 180 degrees.
constexpr float MIN_LOOK_DISTANCE = 1e-3f;
constexpr float MAX_FOV = 179;

float StartZoomOutDistance() {
    return Settings::instance ? Settings::instance->startZoomOutDistance : 0;
}

} // namespace

void GameCamera::Init(engine::Camera* camera) {
    mainCamera = camera;
    if (const Settings* settings = Settings::instance) {
        if (ScaleManager::IsTablet()) {
            tabletFollowDistance = settings->tabletFollowDistance;
            tabletViewDistance = settings->tabletViewDistance;
            tabletMenuDistance = settings->tabletMenuDistance;
        }
        mainCameraFov = settings->followCameraFOV;
    }
    if (ScaleManager::screenRatio == ScaleManager::RatioType::Wide)
        menuCameraAdjust = ScaleManager::menuCameraAdjust;
    if (camera) {
        initPosition = camera->transform()->position();
        initRotation = camera->transform()->rotation();
    }
    // Flights keep the view's centre framed through this point; without one a flight's field
    // of view closes to nothing.  It lives beside the camera, so it goes with the chapter.
    if (!lookAtTarget)
        lookAtTarget = engine::GameObject::Create("CameraLookAt", transform()->parent());
    SetMode(CameraMode::Menu);
}

// The preset holds yaw in x and pitch in y, both in degrees, and the orbit distance in z.
// Flythrough then waits SWING_IN_DELAY seconds before SwingIn takes over.
void GameCamera::StartLevel(const engine::Vec3& preset) {
    followPreset = preset;
    H = preset.x;
    V = preset.y;
    Distance = preset.z;
    lookH = 0;
    lookHMin = -lookHLimit;
    lookHMax = lookHLimit;
    PlaceLookAt(FollowTarget());
    SetMode(CameraMode::Flythrough);
}

void GameCamera::SetMode(CameraMode mode) {
    CancelTransitions();
    mode_ = mode;
    if (mode == CameraMode::Menu)
        EnterMenu();
    else if (mode == CameraMode::Flythrough)
        Invoke(SWING_IN, SWING_IN_DELAY, [this] { SwingIn(); });
}

// The distance and yaw tweens are left running: SwingIn starts the distance tween just before it
// may call GotoMainCamera, which comes through here, and killing it would freeze the zoom at its
// far end.
void GameCamera::CancelTransitions() {
    flight_.Kill();
    flightLookAt_.Kill();
    pinch_.Kill();
    CancelInvoke(SWING_IN);
}

void GameCamera::EnterMenu() {
    engine::Shake::StopAll();
    distanceTween_.Kill();
    yawTween_.Kill();
    engine::Camera* camera = mainCamera.get();
    if (!camera)
        return;
    engine::Transform* pose = camera->transform();
    // The rotation goes first because the next line reads forward and right from the pose.
    // Starting again from initPosition keeps the offsets from adding up when the menu is entered
    // repeatedly.
    pose->SetRotation(initRotation);
    pose->SetPosition(initPosition - pose->forward() * tabletMenuDistance - pose->right() * menuCameraAdjust);
    camera->fieldOfView = mainCameraFov;
}

// Begins farther out than the preset and turned aside by SWING_IN_YAW, then lets two tweens bring
// both back. With a preset yaw of 30, H runs from 5 to 30 in 0.2 seconds while Distance takes a
// full second.
void GameCamera::SwingIn() {
    Distance = followPreset.z + StartZoomOutDistance();
    ZoomDistance(true);
    if (Level* level = Level::instance.get())
        level->IntroComplete();
    else
        GotoMainCamera(true);
    H = followPreset.x - SWING_IN_YAW;
    // H has just changed, so the camera is put on the new orbit point at once; otherwise the
    // damping in LateUpdate would drag it there slowly.
    if (engine::Camera* camera = mainCamera.get())
        camera->transform()->SetPosition(FollowCameraPosition());
    yawTween_.Kill();
    yawTween_ = engine::Tween::To<float>(
        this, [this] { return H; }, [this](float h) { H = h; }, followPreset.x, SWING_IN_YAW_TIME);
}

// True heads for the preset distance, false for the preset plus the start zoom-out. The target is
// absolute, so repeated calls don't add up, and a change made through AddDistance is eased away.
void GameCamera::ZoomDistance(bool direction) {
    const float target = followPreset.z + (direction ? 0 : StartZoomOutDistance());
    distanceTween_.Kill();
    distanceTween_ =
        engine::Tween::To<float>(
            this, [this] { return Distance; }, [this](float d) { Distance = d; }, target, ZOOM_DISTANCE_TIME)
            .SetEase(engine::Ease::OutCubic);
}

void GameCamera::Shake(float time, float rotation, float position) {
    engine::Camera* camera = mainCamera.get();
    engine::Transform* target = camera ? camera->transform() : transform();
    engine::Shake::Position(target, time, engine::Vec3(position));
    engine::Shake::Rotation(target, time, engine::Vec3(rotation));
}

// ---- following -------------------------------------------------------------------------------

engine::Vec3 GameCamera::FollowTarget() const {
    engine::GameObject* body = player.get();
    // Without a player the camera follows the origin, raised by the same height.
    const engine::Vec3 at = body ? body->transform()->position() : engine::Vec3(0);
    return at + engine::Vec3(0, FOLLOW_TARGET_HEIGHT, 0);
}

engine::Vec3 GameCamera::FollowCameraPosition() {
    // Each call closes a twentieth of the gap to the player's speed, so with a player speed of 1
    // it goes 0, 0.05, 0.0975. An extra call in a frame therefore advances the smoothing and
    // pushes the camera back a little sooner.
    playerSpeed += (PlayerMovement::playerSpeed - playerSpeed) / 20;
    const float d = Distance + tabletFollowDistance + playerSpeedToDistance * playerSpeed;
    const float yaw = glm::radians(H + lookH);
    const float pitch = glm::radians(V);
    // With yaw 0 and pitch 30 this is (0, -0.5, 0.866), so at d = 10 the camera stands 5 above the
    // target and 8.66 behind it.
    const engine::Vec3 forward{std::sin(yaw) * std::cos(pitch), -std::sin(pitch),
                               std::cos(yaw) * std::cos(pitch)};
    // The camera stands behind the target along its viewing direction: a positive pitch looks
    // down on the player from above.
    return FollowTarget() - d * forward;
}

void GameCamera::LateUpdate() {
    engine::Camera* camera = mainCamera.get();
    if (!camera)
        return;
    engine::Transform* pose = camera->transform();
    if (mode_ == CameraMode::Follow) {
        // Clamped so that a long frame lands on the follow position instead of overshooting it.
        const float factor = std::clamp(damping * engine::Time::deltaTime(), 0.0f, 1.0f);
        pose->SetPosition(glm::mix(pose->position(), FollowCameraPosition(), factor));
        pose->LookAt(FollowTarget());
    } else if (mode_ == CameraMode::Zooming) {
        // Blend sets position and field of view during a flight; the rotation comes from here,
        // after the marker may have moved.
        if (engine::GameObject* marker = lookAtTarget.get())
            pose->LookAt(marker->transform()->position());
    }
}

// ---- flights ---------------------------------------------------------------------------------

float GameCamera::ZoomTime(const engine::Vec3& start, const engine::Vec3& end, float nominal) const {
    // A norm of zero, the default, can't be divided by, so the flight gets a fixed time. Otherwise
    // the time grows with distance: norm 10, distance 5 and nominal 0.8 give 0.4 seconds, or
    // minZoomTime if that is longer.
    if (cameraNormaDistance <= 0)
        return Config::viewZoomTime;
    return std::max(Config::minZoomTime, glm::distance(start, end) / cameraNormaDistance * nominal);
}

void GameCamera::PlaceLookAt(const engine::Vec3& position) {
    if (engine::GameObject* marker = lookAtTarget.get())
        marker->transform()->SetPosition(position);
}

// Moves along the straight line and picks the field of view that keeps the framing at the marker
// steady. a and b are half the visible extent there at each end; their blend is turned back into
// an angle at the current distance. Starting 10 away at 60 degrees (a = 5.77) and ending 5 away at
// 90 (b = 5) on one line with a still marker, halfway gives 5.39 / 7.5, about 71 degrees.
void GameCamera::Blend(float t) {
    engine::Camera* camera = mainCamera.get();
    if (!camera)
        return;
    const engine::Vec3 p = glm::mix(from, to, t);
    engine::GameObject* marker = lookAtTarget.get();
    const engine::Vec3 c = marker ? marker->transform()->position() : to;
    const float a = glm::distance(c, from) * std::tan(fromFov * HALF_DEGREE);
    const float b = glm::distance(c, to) * std::tan(toFov * HALF_DEGREE);
    const float look = std::max(glm::distance(c, p), MIN_LOOK_DISTANCE);
    const float fov = 2 * std::atan((a + (b - a) * t) / look) / (2 * HALF_DEGREE);
    camera->transform()->SetPosition(p);
    camera->fieldOfView = std::min(fov, MAX_FOV);
}

void GameCamera::GoToView(View* view, int oldViewId, engine::Ease ease) {
    engine::Camera* camera = mainCamera.get();
    engine::Camera* pose = view ? view->camera.get() : nullptr;
    // A popup can do without a camera of its own, any other view can't. Returning before
    // CancelTransitions leaves a running flight untouched.
    if (!camera || !view || (!view->isPopup && !pose))
        return;
    CancelTransitions();
    mode_ = CameraMode::Zooming;
    targetMode = CameraMode::View;
    from = camera->transform()->position();
    fromFov = camera->fieldOfView;
    // An id of -1 moves the marker to the player first; with any other id the turn begins from
    // wherever the marker was left.
    if (oldViewId == -1)
        PlaceLookAt(FollowTarget());
    float time = 0;
    engine::Vec3 lookAtEnd{0};
    if (view->isPopup) {
        // A popup has no pose to fly to: the camera backs off along its present viewing direction,
        // and the marker stays in place.
        to = from - camera->transform()->forward() * POPUP_BACK_DISTANCE;
        toFov = mainCameraFov;
        engine::GameObject* marker = lookAtTarget.get();
        lookAtEnd = marker ? marker->transform()->position() : to;
        time = POPUP_FLIGHT_TIME;
    } else {
        // tabletViewDistance stays 0 unless Init sets it for a tablet, and then the camera lands
        // exactly on the view camera's position.
        to = pose->transform()->position() -
             pose->transform()->forward() * tabletViewDistance * view->tabletDistance;
        toFov = pose->fieldOfView;
        lookAtEnd = view->transform()->position();
        time = ZoomTime(from, to, Config::viewZoomOutTime);
    }
    flight_ = engine::Tween::FromTo<float>(
                  this,
                  [this](float t) {
                      zoomValue = t;
                      Blend(t);
                  },
                  0.0f, 1.0f, time)
                  .SetEase(ease)
                  .OnComplete([this] { mode_ = targetMode; });
    // The same time and ease as the flight make the marker and the camera arrive together.
    if (engine::GameObject* marker = lookAtTarget.get())
        flightLookAt_ = engine::Tween::Move(marker->transform(), lookAtEnd, time).SetEase(ease);
}

void GameCamera::GotoMainCamera(bool instant) {
    engine::Camera* camera = mainCamera.get();
    if (mode_ == CameraMode::Follow || !camera)
        return;
    CancelTransitions();
    // The smoothed speed restarts from rest, so an earlier walk doesn't push the follow position
    // outwards.
    playerSpeed = 0;
    if (instant) {
        mode_ = CameraMode::Follow;
        camera->fieldOfView = mainCameraFov;
        PlaceLookAt(FollowTarget());
        camera->transform()->SetPosition(FollowCameraPosition());
        camera->transform()->LookAt(FollowTarget());
        return;
    }
    mode_ = CameraMode::Zooming;
    targetMode = CameraMode::Follow;
    from = camera->transform()->position();
    // Fixed at take-off, unlike the look-at point. If the player walks on during the flight, the
    // damping in Follow mode closes the remaining gap.
    to = FollowCameraPosition();
    fromFov = camera->fieldOfView;
    toFov = mainCameraFov;
    engine::GameObject* marker = lookAtTarget.get();
    followTargetFrom = marker ? marker->transform()->position() : FollowTarget();
    flight_ = engine::Tween::FromTo<float>(
                  this,
                  [this](float t) {
                      // The player may be walking: the look-at point chases where it is now.
                      PlaceLookAt(glm::mix(followTargetFrom, FollowTarget(), t));
                      zoomValue = t;
                      Blend(t);
                  },
                  0.0f, 1.0f, ZoomTime(from, to, Config::viewZoomTime))
                  .SetEase(engine::Ease::InCubic)
                  .OnComplete([this] { mode_ = CameraMode::Follow; });
}

// Takes up a view without a flight. The marker is placed as well, because the final LookAt and a
// later GoToView or GotoMainCamera start from it.
void GameCamera::JumpToView(View* view) {
    engine::Camera* camera = mainCamera.get();
    if (!camera || !view)
        return;
    CancelTransitions();
    mode_ = CameraMode::View;
    engine::Transform* pose = camera->transform();
    engine::Camera* viewCamera = view->camera.get();
    if (view->isPopup || !viewCamera) {
        // Order matters: the camera takes the follow position, turns to the player, and only then
        // backs off along the new forward direction.
        pose->SetPosition(FollowCameraPosition());
        pose->LookAt(FollowTarget());
        pose->SetPosition(pose->position() - pose->forward() * POPUP_BACK_DISTANCE);
        camera->fieldOfView = mainCameraFov;
        PlaceLookAt(FollowTarget());
    } else {
        pose->SetPosition(viewCamera->transform()->position());
        camera->fieldOfView = viewCamera->fieldOfView;
        PlaceLookAt(view->transform()->position());
    }
    if (engine::GameObject* marker = lookAtTarget.get())
        pose->LookAt(marker->transform()->position());
}

void GameCamera::StartCutScene(CutScene* cutScene) {
    engine::Camera* camera = mainCamera.get();
    if (!camera || !cutScene)
        return;
    CancelTransitions();
    mode_ = CameraMode::CutScene;
    // The scene camera lends only its field of view; the pose comes from the cut scene's own
    // transform. Without a scene camera the current field of view stays.
    if (engine::Camera* sceneCamera = cutScene->sceneCamera.get())
        camera->fieldOfView = sceneCamera->fieldOfView;
    camera->transform()->SetPosition(cutScene->transform()->position());
    camera->transform()->SetRotation(cutScene->transform()->rotation());
}

// ---- gestures --------------------------------------------------------------------------------

void GameCamera::OnEnable() {
    EventManager::OnGestureEvent.Add(this, &GameCamera::HandleGesture);
}

void GameCamera::OnDisable() {
    EventManager::OnGestureEvent.Remove(this, &GameCamera::HandleGesture);
}

void GameCamera::HandleGesture(EventManager::GestureEventType type, EventPayload data) {
    // Other modes own the pose and the field of view, so a pinch there must not start a tween that
    // writes to them.
    if (mode_ != CameraMode::Follow)
        return;
    engine::Camera* camera = mainCamera.get();
    switch (type) {
    case EventManager::GestureEventType::Moved:
        // The drag is added unscaled as degrees of yaw: at lookH 35 with a limit of 40, a drag of
        // 10 stops at 40.
        lookH = std::clamp(lookH + data.AsFloat(), lookHMin, lookHMax);
        break;
    case EventManager::GestureEventType::PinchZoomOut:
        lookH = 0;
        TweenFov(mainCameraFov, mainCameraFov + PINCH_FOV);
        break;
    case EventManager::GestureEventType::EndGesture:
        lookH = 0;
        // Starting from the present value avoids a jump when the fingers lift before the pinch
        // zoom has finished.
        TweenFov(camera ? camera->fieldOfView : mainCameraFov, mainCameraFov);
        break;
    case EventManager::GestureEventType::BeginGesture:
        break;
    }
}

void GameCamera::TweenFov(float start, float end) {
    pinch_.Kill();
    pinch_ = engine::Tween::FromTo<float>(
                 this,
                 [this](float fov) {
                     if (engine::Camera* camera = mainCamera.get())
                         camera->fieldOfView = fov;
                     // Holds the look-around at centre for as long as the tween runs, so a drag
                     // during that second has no lasting effect.
                     lookH = 0;
                 },
                 start, end, PINCH_TIME)
                 .SetEase(engine::Ease::OutExpo);
}

void GameCamera::Reflect(engine::FieldVisitor& v) {
    v.Field("player", player);
    v.Field("lookAtTarget", lookAtTarget);
    v.Field("cameraNormaDistance", cameraNormaDistance);
    v.Field("damping", damping);
    v.Field("playerSpeedToDistance", playerSpeedToDistance);
    v.Field("lookHLimit", lookHLimit);
}
