/*
 * Collects finger and mouse events into contacts, which Frame turns into one TouchPoint each and
 * drops once their end is reported. Mouse gestures use ids 0 and 1 and start only when no contact
 * is left, so they cannot overwrite a finger. Events only change positions and flags; phases and
 * deltas are worked out in Frame, by comparing a contact with what was last reported.
 */
#include "engine/gfx/TouchEmulator.h"

#include <algorithm>

namespace engine::gfx {

namespace {
constexpr float kMinSeparation = 8.0f;
}

// Needs contacts_ to be empty, which the callers check. Setting reported to the placed position
// makes the gesture start exactly there, whatever moves follow before the next Frame.
void TouchEmulator::Begin(Mode mode, const glm::vec2& anchor) {
    mode_ = mode;
    anchor_ = anchor;
    pointer_ = anchor;
    dragStartY_ = anchor.y;
    separation_ = kFingerSpacing;
    contacts_[0] = Contact{};
    if (mode != Mode::Finger) {
        contacts_[1] = Contact{};
    }
    PlaceFingers();
    for (auto& [id, contact] : contacts_) {
        contact.reported = contact.position;
    }
}

void TouchEmulator::PlaceFingers() {
    const glm::vec2 centre = mode_ == Mode::Pan ? pointer_ : anchor_;
    // A pinch drag can take separation_ below zero, so the floor is applied here and not stored:
    // 50 pixels below the start gives 80 - 100 = -20, placed as 8, and dragging back retraces the
    // same distances.
    const glm::vec2 half{std::max(separation_, kMinSeparation) * 0.5f, 0.0f};
    if (mode_ == Mode::Finger) {
        contacts_[0].position = pointer_;
        return;
    }
    contacts_[0].position = centre - half;
    contacts_[1].position = centre + half;
}

// Contacts are only marked; they stay in the map until Frame has reported them, and until then
// ButtonDown refuses a new gesture.
void TouchEmulator::EndMouseContacts() {
    for (auto& [id, contact] : contacts_) {
        contact.ending = contact.ending || !contact.finger;
    }
    mode_ = Mode::None;
}

void TouchEmulator::MouseMoved(const glm::vec2& position) {
    pointer_ = position;
    if (mode_ == Mode::DragPinch) {
        // Each finger sits half the separation from the centre, so the factor 2 moves each one a
        // pixel per pixel dragged.
        separation_ = kFingerSpacing + (position.y - dragStartY_) * 2.0f;
    }
    if (mode_ == Mode::Finger || mode_ == Mode::Pan || mode_ == Mode::DragPinch) {
        PlaceFingers();
    }
}

void TouchEmulator::ButtonDown(Button button, const glm::vec2& position, bool ctrlHeld) {
    if (mode_ != Mode::None || !contacts_.empty()) {
        return; // one gesture at a time; the previous contacts must be reported ended first
    }
    if (button == Button::Right) {
        Begin(Mode::Pan, position);
    } else {
        Begin(ctrlHeld ? Mode::DragPinch : Mode::Finger, position);
    }
}

void TouchEmulator::ButtonUp(Button button, const glm::vec2& position) {
    const bool ends = (button == Button::Right && mode_ == Mode::Pan) ||
                      (button == Button::Left && (mode_ == Mode::Finger || mode_ == Mode::DragPinch));
    if (ends) {
        // The release position is applied first so that the Ended touch carries it.
        MouseMoved(position);
        EndMouseContacts();
    }
}

// Starts a pinch or feeds the running one; during a drag, or while old contacts are still ending,
// the wheel is ignored. The centre stays where the pinch began. Here the floor is stored: three
// notches down take 80 to 8, a fourth changes nothing, and one notch up then gives 32 at once.
void TouchEmulator::Wheel(float notches, const glm::vec2& position, double nowSeconds) {
    if (mode_ == Mode::None && contacts_.empty()) {
        Begin(Mode::WheelPinch, position);
    }
    if (mode_ != Mode::WheelPinch) {
        return;
    }
    lastWheel_ = nowSeconds;
    separation_ = std::max(separation_ + notches * kPinchPerNotch, kMinSeparation);
    PlaceFingers();
}

void TouchEmulator::CancelAll() {
    EndMouseContacts();
    for (const auto& [finger, id] : fingers_) {
        contacts_[id].ending = true;
    }
    // With the mapping gone, later moves and lifts of these fingers are ignored until they go down
    // again.
    fingers_.clear();
}

void TouchEmulator::FingerDown(std::int64_t finger, const glm::vec2& position) {
    if (fingers_.count(finger) != 0) {
        FingerMoved(finger, position); // a repeated down without its up: the same finger
        return;
    }
    int id = 0;
    while (contacts_.count(id) != 0) {
        ++id; // an ending contact keeps its id until its end has been reported
    }
    if (id >= kMaxTouches) {
        return;
    }
    fingers_[finger] = id;
    contacts_[id] = Contact{position, position, false, false, true};
}

void TouchEmulator::FingerMoved(std::int64_t finger, const glm::vec2& position) {
    const auto it = fingers_.find(finger);
    if (it != fingers_.end()) {
        // The lookup cannot fail: whatever marks a finger's contact as ending also removes its
        // entry from fingers_, and only ending contacts are erased.
        contacts_.at(it->second).position = position;
    }
}

void TouchEmulator::FingerUp(std::int64_t finger, const glm::vec2& position) {
    const auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        return;
    }
    Contact& contact = contacts_.at(it->second);
    contact.position = position;
    contact.ending = true;
    fingers_.erase(it);
}

std::vector<TouchPoint> TouchEmulator::Frame(double nowSeconds) {
    // A wheel has no release event, so a pause is what ends its pinch.
    if (mode_ == Mode::WheelPinch && nowSeconds - lastWheel_ > kWheelGestureEnd) {
        EndMouseContacts();
    }
    std::vector<TouchPoint> touches;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        Contact& contact = it->second;
        TouchPoint touch{it->first, contact.position, contact.position - contact.reported, TouchPhase::Moved};
        // A new contact is reported where it started, with no delta, even if it has already moved
        // or ended. Pressed at x = 10 and moved to 25 before this call, it gives Began at 10 now
        // and a delta of 15 on the next call, as Moved or Ended.
        if (!contact.announced) {
            touch.phase = TouchPhase::Began;
            touch.delta = glm::vec2(0.0f);
            touch.position = contact.reported;
            contact.announced = true;
        } else if (contact.ending) {
            touch.phase = TouchPhase::Ended;
        } else if (touch.delta == glm::vec2(0.0f)) {
            touch.phase = TouchPhase::Stationary;
        }
        touches.push_back(touch);
        contact.reported = touch.position;
        const bool finished = touch.phase == TouchPhase::Ended;
        it = finished ? contacts_.erase(it) : std::next(it);
    }
    return touches;
}

} // namespace engine::gfx
