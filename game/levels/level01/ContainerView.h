#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

// The container: a sliding plank holds two doors shut; once the plank is off the player swings
// each door open by dragging, and with both open the handle inside can be taken.  A door let go
// before it is open far enough swings shut again.
class ContainerView : public View {
public:
    engine::Ref<BaseComponent> rightDoor;
    engine::Ref<BaseComponent> leftDoor;
    engine::Ref<BaseComponent> handle;
    engine::Ref<engine::GameObject> rightDoorObj;
    engine::Ref<engine::GameObject> leftDoorObj;
    float door1Angle = 4.44f;
    float door1TargetAngle = 4.44f;
    float door1MinAngle = 4.44f;
    float door1MaxAngle = 135;
    float door2Angle = 4.44f;
    float door2TargetAngle = 4.44f;
    float door2MinAngle = 4.44f;
    float door2MaxAngle = -135;
    float doorEasing = 10;
    bool rightDoorOpen = false;
    bool leftDoorOpen = false;

    // How far a door must be swung, when let go, to stay open.
    static constexpr float RIGHT_DOOR_OPEN_ANGLE = 70;
    static constexpr float LEFT_DOOR_OPEN_ANGLE = -65;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ContainerView"; }

private:
    void PlankSnapped(BaseComponent* plank);
    void RightDoorReleased();
    void LeftDoorReleased();
    void CheckDoors();
};
