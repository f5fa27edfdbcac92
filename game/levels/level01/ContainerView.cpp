/*
 * Turns events from the plank, the two doors and their release into door movement. Drags change
 * only a target angle; Update eases the real angle after it and turns the door object by the
 * difference. Snapping the plank enables the doors, and each door released far enough is disabled
 * and swings fully open. When both flags are set, the handle is enabled.
 */
#include "game/levels/level01/ContainerView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/components/GameSound.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* PLANK_ID = "slider";
// Closer than this, a swinging door stops where it is heading.
constexpr float DOOR_SNAP = 0.1f;

// A value that holds no vector counts as a rate of 0, so the door's target stays where it is.
float DragRate(const ComponentEventValue& value) {
    const auto* drag = std::get_if<engine::Vec3>(&value);
    return drag ? drag->x : 0.0f;
}

// One step of a door easing towards its target; returns how far it turned.
float SwingStep(float& angle, float target, float easing) {
    const float before = angle;
    angle += (target - angle) / easing;
    if (std::abs(target - angle) < DOOR_SNAP)
        angle = target;
    return angle - before;
}
} // namespace

void ContainerView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const ComponentEventValue& value) {
    using Evt = BaseComponent::ComponentEventType;
    // Besides guarding the read below, this keeps a null component from matching a door reference
    // that is unset.
    if (!component)
        return;
    if (component->componentId == PLANK_ID) {
        // A snap at a position between the two ends leaves the plank in place.
        if (evt == Evt::Snap && (component->progress == 1 || component->progress == 0))
            PlankSnapped(component);
        return;
    }
    const bool right = component == rightDoor.get();
    const bool left = component == leftDoor.get();
    if (!right && !left)
        return;
    if (evt == Evt::Update) {
        const float d = DragRate(value);
        // The drag value is a rate per second, so a drag of 60 over a 0.5 second frame would add
        // 30 degrees.
        const float step = d * engine::Time::deltaTime();
        if (right) {
            door1TargetAngle = std::clamp(door1TargetAngle + step, door1MinAngle, door1MaxAngle);
            engine::Log::Info("react " + std::to_string(d) + ", " + std::to_string(door1TargetAngle));
        } else {
            // The left door opens towards negative angles, so its max (-135) is the lower bound
            // and its min (4.44) the upper; std::clamp needs them in this order.
            door2TargetAngle = std::clamp(door2TargetAngle + step, door2MaxAngle, door2MinAngle);
        }
    } else if (evt == Evt::Stop) {
        if (right)
            RightDoorReleased();
        else
            LeftDoorReleased();
        PlayGameSound("DoorCreak", 0.4f, false);
    }
}

void ContainerView::PlankSnapped(BaseComponent* plank) {
    plank->Kill(false);
    if (rightDoor)
        rightDoor->Enable(true, true);
    if (leftDoor)
        leftDoor->Enable(true, true);
}

// Judged by the target angle, not the eased one, so a quick drag counts even if the door still
// lags behind. Let go at 69 it returns to 4.44; from 70 on it goes to 135. The caller has matched
// the component to rightDoor, so the reference is not null here.
void ContainerView::RightDoorReleased() {
    engine::Log::Info("Stop Right Door");
    if (door1TargetAngle < RIGHT_DOOR_OPEN_ANGLE) {
        door1TargetAngle = door1MinAngle;
        return;
    }
    rightDoor->Enable(false, true);
    door1TargetAngle = door1MaxAngle;
    rightDoorOpen = true;
    CheckDoors();
}

// Mirrored signs: let go at -60 the door shuts, at -65 or below it swings on to -135.
void ContainerView::LeftDoorReleased() {
    if (door2TargetAngle > LEFT_DOOR_OPEN_ANGLE) {
        door2TargetAngle = door2MinAngle;
        return;
    }
    leftDoor->Enable(false, true);
    door2TargetAngle = door2MaxAngle;
    leftDoorOpen = true;
    CheckDoors();
}

// Called after either door opens, so their order does not matter; the second one enables the
// handle.
void ContainerView::CheckDoors() {
    if (rightDoorOpen && leftDoorOpen && handle)
        handle->Enable(true, true);
}

void ContainerView::Update() {
    // Rotate adds to the present rotation, so it gets the step and not the angle. A door at rest
    // gives 0 and is left alone.
    const float right = SwingStep(door1Angle, door1TargetAngle, doorEasing);
    if (right != 0 && rightDoorObj)
        rightDoorObj->transform()->Rotate({right, 0, 0});
    const float left = SwingStep(door2Angle, door2TargetAngle, doorEasing);
    // The left door's turn is negated, so its falling angle becomes a positive rotation about x.
    if (left != 0 && leftDoorObj)
        leftDoorObj->transform()->Rotate({-left, 0, 0});
}

void ContainerView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("rightDoor", rightDoor);
    v.Field("leftDoor", leftDoor);
    v.Field("handle", handle);
    v.Field("rightDoorObj", rightDoorObj);
    v.Field("leftDoorObj", leftDoorObj);
    v.Field("door1Angle", door1Angle);
    v.Field("door1TargetAngle", door1TargetAngle);
    v.Field("door1MinAngle", door1MinAngle);
    v.Field("door1MaxAngle", door1MaxAngle);
    v.Field("door2Angle", door2Angle);
    v.Field("door2TargetAngle", door2TargetAngle);
    v.Field("door2MinAngle", door2MinAngle);
    v.Field("door2MaxAngle", door2MaxAngle);
    v.Field("doorEasing", doorEasing);
    v.Field("rightDoorOpen", rightDoorOpen);
    v.Field("leftDoorOpen", leftDoorOpen);
}
