#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

// The padlock on the door: the key item is used on the padlock's body ("padlockBody"), the key
// appears in the lock and a tap on it ("key") turns it and opens the lock.
class DoorLockView : public Puzzle {
public:
    static constexpr const char* PADLOCK_BODY_ID = "padlockBody";
    static constexpr const char* KEY_ID = "key";

    engine::Ref<engine::GameObject> key;
    engine::Ref<engine::GameObject> padlock;
    engine::Ref<engine::GameObject> padlockHandle;
    engine::Vec3 keyUnlockedPos{-2.316044f, 0.9420702f, -5.540324f};
    engine::Vec3 padlockUnlockedPos{-0.0214f, 0.0008f, -0.0771f};

    // There is no shortcut through this puzzle, so no skip is sold for it.
    DoorLockView() { canSkip = false; }

    void Close() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "DoorLockView"; }

private:
    void InsertKey();
    void TurnKey();
};
