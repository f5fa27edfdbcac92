#include "game/player/Gestures.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/core/EventManager.h"

#include <cmath>

engine::Ref<Gestures> Gestures::instance;
bool Gestures::inited = false;
bool Gestures::inGesture = false;
bool Gestures::isEnabled = false;
float Gestures::zoomOutDistanceThreshold = 100;
float Gestures::swipeDistanceThreshold = 50;

namespace {

using GestureEvent = EventManager::GestureEventType;

float FingerDistance(const engine::Input& input) {
    if (input.touchCount() != 2)
        return 0;
    const engine::Vec2 gap = input.GetTouch(0).position - input.GetTouch(1).position;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

float HorizontalGap(const engine::Input& input) {
    if (input.touchCount() != 2)
        return 0;
    return std::fabs(input.GetTouch(0).position.x - input.GetTouch(1).position.x);
}

} // namespace

void Gestures::Init() {
    instance = this;
    inited = true;
    isEnabled = true;
}

void Gestures::Update() {
    if (!inited)
        return;
    const engine::Input& input = engine::Input::current();
    const int touches = input.touchCount();
    if (!inGesture && touches == 2 && isEnabled) {
        inGesture = true;
        pinchZoomed = false;
        startFingerDistance = FingerDistance(input);
        horizontalDistance = HorizontalGap(input);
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
    fingerDistance = FingerDistance(input);
    if (!pinchZoomed && startFingerDistance - fingerDistance > zoomOutDistanceThreshold) {
        pinchZoomed = true;
        EventManager::FireGestureEvent(GestureEvent::PinchZoomOut);
    }
    const float gap = HorizontalGap(input);
    if (std::fabs(horizontalDistance - gap) < swipeDistanceThreshold)
        EventManager::FireGestureEvent(GestureEvent::Moved, input.GetTouch(0).deltaPosition.x);
    horizontalDistance = gap;
}

void Gestures::OnDestroy() {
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
