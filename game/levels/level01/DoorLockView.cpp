/*
 * Lets the player put the key in and open the lock. Events from the padlock's body and from the
 * key arrive in ReceiveComponentEvent, which picks InsertKey or TurnKey by component id alone.
 * InsertKey slides the key in and then enables its tap components, so that a tap can lead to
 * TurnKey. TurnKey completes the puzzle at once while its animation still runs, and Close removes
 * the parts of a solved lock.
 */
#include "game/levels/level01/DoorLockView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/BaseComponent.h"
#include "game/components/GameSound.h"

namespace {
const engine::Vec3 KEY_APPEARS_AT{-2.2692f, 1.0063f, -5.5032f};
const engine::Vec3 KEY_IN_LOCK{-2.327f, 0.974f, -5.549f};
constexpr float INSERT_TIME = 0.3f;
constexpr float TURN_TIME = 0.5f;
constexpr float UNLOCK_TIME = 0.2f;
} // namespace

void DoorLockView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType,
                                         const ComponentEventValue&) {
    if (!component || !key)
        return;
    if (component->componentId == PADLOCK_BODY_ID)
        InsertKey();
    else if (component->componentId == KEY_ID)
        TurnKey();
}

void DoorLockView::InsertKey() {
    engine::GameObject* keyObject = key.get();
    keyObject->SetActive(true);
    keyObject->transform()->SetLocalPosition(KEY_APPEARS_AT);
    engine::Ref<engine::GameObject> inserted(keyObject);
    engine::Tween::MoveLocal(keyObject->transform(), KEY_IN_LOCK, INSERT_TIME)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([inserted] {
            if (engine::GameObject* object = inserted.get())
                for (BaseComponent* tapTarget : object->GetComponents<BaseComponent>())
                    if (tapTarget->componentId == KEY_ID)
                        tapTarget->Enable(true, true);
        });
}

void DoorLockView::TurnKey() {
    // More taps can arrive while the key turns; isComplete, once set, stops a second turn and a
    // second OnComplete.
    if (isComplete)
        return;
    PlayGameSound("unlockDoor", 0.5f, false);
    engine::Ref<DoorLockView> self(this);
    engine::Tween::RotateBy(key->transform(), {0, 360, 0}, TURN_TIME)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            DoorLockView* view = self.get();
            // Close can reset the key during the half-second turn, and then there is nothing left
            // to slide.
            if (!view || !view->key)
                return;
            engine::Tween::MoveLocal(view->key->transform(), view->keyUnlockedPos, UNLOCK_TIME)
                .SetEase(engine::Ease::OutExpo);
            if (view->padlock)
                engine::Tween::MoveLocal(view->padlock->transform(), view->padlockUnlockedPos, UNLOCK_TIME)
                    .SetEase(engine::Ease::OutExpo);
        });
    // Runs without waiting for the tweens, which need 0.5 s for the turn and 0.2 s for the slide.
    // Level1 opens the door 2 s after the completion event, when both are over.
    OnComplete();
}

void DoorLockView::Close() {
    Puzzle::Close();
    if (!isComplete)
        return;
    // The open lock has no further use; the door behind it stays open.
    for (engine::Ref<engine::GameObject>* part : {&padlock, &key, &padlockHandle})
        if (*part) {
            engine::Destroy(part->get());
            part->Reset();
        }
}

void DoorLockView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("key", key);
    v.Field("padlock", padlock);
    v.Field("padlockHandle", padlockHandle);
    v.Field("keyUnlockedPos", keyUnlockedPos);
    v.Field("padlockUnlockedPos", padlockUnlockedPos);
}
