#pragma once

#include "game/components/BaseComponent.h"

#include <string>
#include <vector>

// A handle, wheel, dial or lock the player turns by circling the finger around it.  value is
// the angle it is heading to, in degrees (anticlockwise on screen counts up, unless reversed).
// It may turn one way only, be clamped, snap to fixed angles on release, and wiggles when
// tapped.
class Rotator : public BaseComponent {
public:
    enum class RotatorDirection { All = 0, Left = 1, Right = 2 };

    RotatorDirection direction = RotatorDirection::All;
    engine::Vec3 screenPoint{0};
    engine::Vec3 axis{0, 0, 1};
    engine::Quat startAngle{1, 0, 0, 0};
    float angle = 0;
    float angleOffset = 0;
    float targetAngle = 0;
    float currentAngle = 0;
    float delta = 0;
    float maxAngle = 10000;
    float minAngle = -10000;
    float easing = 10;
    bool isMoveSpaceLocal = false;
    bool reverse = false;
    bool dragging = false;
    bool clamp = true;
    bool snap = false;
    std::vector<float> snapAngles;
    int snapPosition = 0;
    bool moved = false;
    float reactionSize = -20;
    float reactionSpeed = 0.2f;
    float reactionThreshold = 1;
    bool isReactSpaceLocal = false;
    bool canReactOnTap = true;
    std::string soundId = "whooshFast";
    engine::Vec3 localReactionAxis{0, 0, 1};
    engine::Vec3 reactionStartRotation{0};
    bool isBusy = false;

    void Init() override;
    void Update() override;
    void OnColliderDown() override;
    void OnColliderUp() override;
    // Disabled, it lets go of the finger and its turn arrives where it was heading at once, so a
    // disabled or killed rotator tells its receivers nothing more.
    void OnEnabled(bool flag) override;
    void Finish() override;

    // The wiggle that shows a rotator can turn; level scripts call it to draw attention.
    void OnTap();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Rotator"; }

private:
    // The rotation the object has with the shown angle taken out.
    void RecordStartRotation();
    float FingerAngle() const;
    void FollowFinger();
    void ShowAngle(float shown);
    void SnapToNearestAngle();
};
