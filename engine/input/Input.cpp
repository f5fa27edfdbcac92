/*
 * Turns raw finger and key reports into one frame's touches, pointer state and key presses.
 * Reports gather in pending_ until the input-phase hook hands them to BeginFrame, which compares
 * them with the previous frame's fingers to derive phases and deltas. Queries then read those
 * results until the next input phase.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Input::Input(Engine& engine) {
    engine.AddHook(Engine::Phase::Input, [this] {
        BeginFrame(pending_);
        // Only the keys are cleared: the fingers stay in pending_, so a held finger counts as down
        // without being fed again.
        pending_.keysPressed.clear();
    });
}

void Input::Feed(const InputFrame& frame) {
    // Keys that no frame has consumed yet are carried over; the assignment below would otherwise
    // drop them when Feed runs twice before an input phase.
    auto keys = std::move(pending_.keysPressed);
    pending_ = frame;
    pending_.keysPressed.insert(pending_.keysPressed.end(), keys.begin(), keys.end());
}

void Input::BeginFrame(const InputFrame& frame) {
    touches_.clear();
    for (const auto& f : frame.fingers) {
        auto prev =
            std::find_if(previous_.begin(), previous_.end(), [&](const auto& p) { return p.id == f.id; });
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (prev == previous_.end()) {
            t.phase = TouchPhase::Began;
        } else {
            t.deltaPosition = f.position - prev->position;
            t.phase = t.deltaPosition == Vec2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches_.push_back(t);
    }
    // Fingers lifted since the last frame are reported once as ended.
    for (const auto& p : previous_) {
        const bool still =
            std::any_of(frame.fingers.begin(), frame.fingers.end(), [&](auto& f) { return f.id == p.id; });
        if (!still) {
            Touch t;
            t.fingerId = p.id;
            t.position = p.position;
            t.phase = TouchPhase::Ended;
            touches_.push_back(t);
        }
    }
    // Must come after the loop above, which still needs the old fingers.
    previous_ = frame.fingers;
    keys_ = frame.keysPressed;

    primaryPressed_ = primaryReleased_ = false;
    if (primaryId_ >= 0) {
        auto it = std::find_if(frame.fingers.begin(), frame.fingers.end(),
                               [&](auto& f) { return f.id == primaryId_; });
        if (it == frame.fingers.end()) {
            primaryReleased_ = true;
            primaryDown_ = false;
            primaryId_ = -1;
        } else {
            pointer_ = it->position;
        }
    }
    // A release blocks a new press in the same frame: with fingers 0 and 1 down, lifting primary 0
    // makes 1 primary one frame later.
    if (primaryId_ < 0 && !frame.fingers.empty() && !primaryReleased_) {
        primaryId_ = frame.fingers.front().id;
        pointer_ = frame.fingers.front().position;
        primaryDown_ = primaryPressed_ = true;
    }
}

bool Input::GetKeyDown(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

Input& Input::current() {
    return Engine::current().Service<Input>();
}

} // namespace engine
