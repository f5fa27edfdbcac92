/*
 * Follows the touches frame by frame and fires gesture events while two fingers are down. Update
 * begins a gesture at exactly two fingers, measures it against the distances stored at its start
 * and in the previous frame, and ends it when at most one finger is left. Nothing happens before
 * Init. The state flags are static, so they outlive the component unless OnDestroy resets them.
 */
#include "game/player/Gestures.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/core/EventManager.h"

#include <cmath>
#include <vector>

bool Gestures::inited = false;
bool Gestures::inGesture = false;
bool Gestures::isEnabled = false;
float Gestures::zoomOutDistanceThreshold = 100;
float Gestures::swipeDistanceThreshold = 50;

namespace {

using GestureEvent = EventManager::GestureEventType;

// The fingers still on the glass: a touch lifted this frame is reported once more, as ended.
std::vector<const engine::Touch*> FingersDown(const engine::Input& input) {
    std::vector<const engine::Touch*> down;
    for (const engine::Touch& touch : input.touches())
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled)
            down.push_back(&touch);
    return down;
}

float FingerDistance(const std::vector<const engine::Touch*>& down) {
    if (down.size() != 2)
        return 0;
    const engine::Vec2 gap = down[0]->position - down[1]->position;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

float HorizontalGap(const std::vector<const engine::Touch*>& down) {
    if (down.size() != 2)
        return 0;
    return std::fabs(down[0]->position.x - down[1]->position.x);
}

} // namespace

bool Gestures::IsGestureActive() const {
    return inGesture || (inited && FingersDown(engine::Input::current()).size() >= 2);
}

void Gestures::Init() {
    inited = true;
    isEnabled = true;
}

void Gestures::Update() {
    if (!inited)
        return;
    const std::vector<const engine::Touch*> down = FingersDown(engine::Input::current());
    const size_t touches = down.size();
    // Three fingers landing together start nothing until one of them lifts. isEnabled is checked
    // only here, which lets a running gesture finish after it is switched off.
    if (!inGesture && touches == 2 && isEnabled) {
        inGesture = true;
        pinchZoomed = false;
        startFingerDistance = FingerDistance(down);
        horizontalDistance = HorizontalGap(down);
        EventManager::FireGestureEvent(GestureEvent::BeginGesture);
    } else if (inGesture && touches <= 1) {
        inGesture = false;
        pinchZoomed = false;
        EventManager::FireGestureEvent(GestureEvent::EndGesture);
    }
    // With a third finger down the two-finger measures read 0, which would look like a pinch
    // closing completely and a jump of the gap: the gesture waits until two fingers remain.
    if (!inGesture || touches != 2)
        return;
    fingerDistance = FingerDistance(down);
    // Fires once per gesture: fingers that started 300 apart trigger it when they come closer than
    // 200, at a threshold of 100.
    if (!pinchZoomed && startFingerDistance - fingerDistance > zoomOutDistanceThreshold) {
        pinchZoomed = true;
        EventManager::FireGestureEvent(GestureEvent::PinchZoomOut);
    }
    const float gap = HorizontalGap(down);
    // The gap is compared with the last two-finger frame: a change from 200 to 230 still counts as
    // a drag at a threshold of 50, a jump to 260 does not. The first finger's movement stands for
    // both.
    if (std::fabs(horizontalDistance - gap) < swipeDistanceThreshold)
        EventManager::FireGestureEvent(GestureEvent::Moved, down[0]->deltaPosition.x);
    horizontalDistance = gap;
}

void Gestures::OnDestroy() {
    // A recogniser that is no longer the current one must not wipe its successor's state.
    if (instance.get() == this)
        ResetStatics();
}

void Gestures::Reflect(engine::FieldVisitor& v) {
    v.Field("zoomOutDistanceThreshold", zoomOutDistanceThreshold);
    v.Field("swipeDistanceThreshold", swipeDistanceThreshold);
}

void Gestures::ResetStatics() {
    instance = nullptr;
    inited = false;
    inGesture = false;
    isEnabled = false;
}
