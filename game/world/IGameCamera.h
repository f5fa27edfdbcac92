#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
}
class CutScene;
class View;

// What the chapters and levels need of a chapter's level camera.
class IGameCamera {
public:
    enum class CameraMode { Menu, Flythrough, Follow, Zooming, View, CutScene };

    virtual ~IGameCamera() = default;
    virtual void Init(engine::Camera* camera) = 0;
    // Starts following the player of a fresh level with this offset.
    virtual void StartLevel(const engine::Vec3& followOffset) = 0;
    // Flies into a close-up view; previousViewId is -1 when coming from the player.
    virtual void GoToView(View* view, int previousViewId, engine::Ease ease) = 0;
    // Puts the camera on a view at once (resuming a paused level).
    virtual void JumpToView(View* view) = 0;
    virtual void GotoMainCamera(bool instant) = 0;
    virtual void StartCutScene(CutScene* cutScene) = 0;
    virtual CameraMode mode() const = 0;
    virtual void SetMode(CameraMode mode) = 0;
    virtual void SetDamping(float damping) = 0;
    virtual void AddDistance(float distance) = 0;
};
