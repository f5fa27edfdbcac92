#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/EventManager.h"
#include "game/world/IGameCamera.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

// The level camera: orbits behind the player, flies into close-up views and back while keeping
// the scene's apparent size changing smoothly, holds cut-scene and menu poses, swings in when a
// level starts and lets two-finger drags look around.  Every mode change ends whatever flight,
// pinch zoom or pending swing-in is still running, so no late tween can undo the new mode.
class GameCamera : public engine::Behaviour, public IGameCamera {
public:
    static constexpr float HALF_DEGREE = 0.008726646f; // pi / 360
    static constexpr float FOLLOW_TARGET_HEIGHT = 0.7f;
    static constexpr float POPUP_BACK_DISTANCE = 4;
    static constexpr float POPUP_FLIGHT_TIME = 0.4f;
    static constexpr float SWING_IN_DELAY = 0.2f;
    static constexpr float SWING_IN_YAW = 25;
    static constexpr float SWING_IN_YAW_TIME = 0.2f;
    static constexpr float ZOOM_DISTANCE_TIME = 1;
    static constexpr float PINCH_FOV = 5;
    static constexpr float PINCH_TIME = 1;

    CameraMode targetMode = CameraMode::Follow;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> lookAtTarget;
    float cameraNormaDistance = 0;
    float damping = 1.01f;
    float zoomValue = 0;
    float playerSpeedToDistance = 5.6f;
    float fromFov = 0;
    float toFov = 0;
    float mainCameraFov = 50;
    engine::Vec3 from{0, 0, 0};
    engine::Vec3 to{0, 0, 0};
    engine::Vec3 followTargetFrom{0, 0, 0};
    engine::Vec3 initPosition{0, 0, 0};
    engine::Quat initRotation{1, 0, 0, 0};
    float lookH = 0;
    float lookHMin = -40;
    float lookHMax = 40;
    float lookHLimit = 40;
    float H = 0;
    float V = 0;
    float Distance = 0;
    engine::Vec3 followPreset{0, 0, 0};
    float playerSpeed = 0;
    float tabletFollowDistance = 0;
    float tabletViewDistance = 0;
    float tabletMenuDistance = 0;
    float menuCameraAdjust = 0;
    engine::Ref<engine::Camera> mainCamera;

    void Init(engine::Camera* camera) override;
    void StartLevel(const engine::Vec3& preset) override;
    void SetMode(CameraMode mode) override;
    CameraMode mode() const override { return mode_; }
    void GoToView(View* view, int oldViewId, engine::Ease ease) override;
    void JumpToView(View* view) override;
    void GotoMainCamera(bool instant) override;
    void StartCutScene(CutScene* cutScene) override;
    void SetDamping(float value) override { damping = value; }
    void AddDistance(float distance) override { Distance += distance; }
    void ZoomDistance(bool direction);
    void Shake(float time, float rotation, float position);

    // A flight (into a view or back) is running.
    bool isFlying() const { return mode_ == CameraMode::Zooming; }
    // Where the camera wants to be while following (moves the smoothed speed on every call).
    engine::Vec3 FollowCameraPosition();
    engine::Vec3 FollowTarget() const;
    float ZoomTime(const engine::Vec3& start, const engine::Vec3& end, float nominal) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "GameCamera"; }

private:
    void CancelTransitions();
    void EnterMenu();
    void SwingIn();
    void Blend(float t);
    void PlaceLookAt(const engine::Vec3& position);
    void HandleGesture(EventManager::GestureEventType type, EventPayload data);
    void TweenFov(float start, float end);

    CameraMode mode_ = CameraMode::Follow;
    engine::TweenHandle flight_;
    engine::TweenHandle flightLookAt_;
    engine::TweenHandle pinch_;
    engine::TweenHandle distanceTween_;
    engine::TweenHandle yawTween_;
};
