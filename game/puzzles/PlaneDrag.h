#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {
class Transform;
}

// A piece dragged in its parent's plane: the finger is read at the depth the piece had when it
// was pressed, so it never slides towards or away from the camera; the target may be clamped
// to a box and, for sliding blocks, locked to the axis the finger first moves along; the piece
// eases after its target with critically damped smoothing, dragging or not.
//
//     PlaneDrag drag{{.clamp = true, .min = restrictionsMin, .max = restrictionsMax, .smoothTime = easing}};
//     void OnColliderDown() override { drag.Press(transform()); }
//     void OnColliderUp() override { drag.Release(); view->Dropped(this); }
//     void Update() override { drag.Update(transform()); }
//
// A puzzle that places the piece itself sets `target` (the piece eases there) or calls Place.
class PlaneDrag {
public:
    enum class Axis { X = 0, Y = 1 };
    struct Settings {
        // True: the point the finger grabbed stays under it.  False: the piece's centre goes
        // to the finger, plus fingerOffset (world units).
        bool keepGrab = true;
        engine::Vec3 fingerOffset{0};
        bool clamp = false;
        engine::Vec3 min{0};
        engine::Vec3 max{0};
        float smoothTime = 0.1f;
        // Move along one axis only, the first the finger moves lockDistance along.
        bool lockToFirstAxis = false;
        float lockDistance = 0.1f;
    };

    PlaneDrag();
    explicit PlaneDrag(Settings chosen) : settings(chosen) {}

    Settings settings;
    engine::Vec3 target{0};
    engine::Vec3 velocity{0};

    bool dragging() const { return dragging_; }
    // The locked axis; none before the finger has moved far enough (or without locking).
    std::optional<Axis> axis() const { return axis_; }

    // Starts a drag from where the piece is.  A puzzle that already knows the only free axis
    // (a block boxed in one way) passes it.
    void Press(const engine::Transform* piece, std::optional<Axis> onlyAxis = std::nullopt);
    void Release() { dragging_ = false; }
    // One frame: follow the finger while dragging, then ease towards the target.
    void Update(engine::Transform* piece);
    // Stands the piece at position at once, with no speed left.
    void Place(engine::Transform* piece, const engine::Vec3& position);

    // Where the finger asks the piece to be this frame (parent space, before clamping and axis).
    engine::Vec3 FingerTarget(const engine::Transform* piece) const;
    // The target the drag takes for a finger target: locked to its axis, then clamped.  Empty
    // while an axis lock waits for the finger to move far enough.
    std::optional<engine::Vec3> Constrain(const engine::Vec3& wanted);

private:
    bool dragging_ = false;
    std::optional<Axis> axis_;
    float pressDepth_ = 0;
    engine::Vec3 grabOffset_{0};
    engine::Vec3 pressPosition_{0};
};
