#include "game/components/DragArea.h"

#include "engine/assets/FieldVisitor.h"
#include "game/puzzles/DragMath.h"

namespace {
// Finger movement in one frame beyond this many pixels makes the press a drag, not a tap.
constexpr float MOVE_THRESHOLD = 3;
constexpr float TAP_PUSH = 300;
constexpr float TAP_PUSH_BACK_DELAY = 0.2f;

engine::Vec3 FingerOnScreen() {
    return engine::Vec3(DragMath::FingerScreenPosition(), 0);
}
} // namespace

void DragArea::OnColliderDown() {
    if (IsPointerOverUI())
        return;
    isDragging = true;
    moved = false;
    startPosition = FingerOnScreen();
    DispatchEvent(ComponentEventType::Start);
}

void DragArea::Update() {
    if (!isDragging)
        return;
    const engine::Vec3 finger = FingerOnScreen();
    const engine::Vec3 drag = (finger - startPosition) * sensitivity;
    startPosition = finger;
    if (glm::length(drag) > MOVE_THRESHOLD)
        moved = true;
    DispatchEvent(ComponentEventType::Update, drag);
}

void DragArea::OnColliderUp() {
    if (!isDragging)
        return;
    // The drag ends wherever the finger is lifted, over the UI too, or the deltas would go on
    // streaming from a pointer that is no longer down; only the tap push is kept from the UI.
    isDragging = false;
    DispatchEvent(ComponentEventType::Stop);
    if (!moved && !IsPointerOverUI())
        TapReaction();
}

void DragArea::TapReaction() {
    DispatchEvent(ComponentEventType::Update, engine::Vec3(reactPower * TAP_PUSH, 0, 0));
    Invoke("TapPushBack", TAP_PUSH_BACK_DELAY,
           [this] { DispatchEvent(ComponentEventType::Update, engine::Vec3(-reactPower * TAP_PUSH, 0, 0)); });
}

void DragArea::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("sensitivity", sensitivity);
    v.Field("reactPower", reactPower);
}
