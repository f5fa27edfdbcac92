#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};      // screen pixels, origin bottom-left
    Vec2 deltaPosition{0, 0}; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, Space, F11 };

// What the devices report for one frame: the fingers that are down and the keys pressed.
// Backends (SDL) and the automation runner fill this; Input derives phases and deltas from it.
struct InputFrame {
    struct Finger {
        int id;
        Vec2 position;
    };
    std::vector<Finger> fingers;
    std::vector<Key> keysPressed;
};

// The input state of the current frame, as game code reads it.  The mouse is finger 0.
class Engine;

class Input {
public:
    Input() = default;
    // As an engine service it reads what was fed at the start of every frame.
    explicit Input(Engine& engine);

    // What the devices report for the next frame: fingers stay down until fed again without
    // them; key presses count for one frame.
    void Feed(const InputFrame& frame);
    void PressKey(Key key) { pending_.keysPressed.push_back(key); }
    const InputFrame& pendingFrame() const { return pending_; }
    // Makes the fed state the current frame's (the frame loop calls this in its input phase).
    void BeginFrame(const InputFrame& frame);

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }
    const std::vector<Touch>& touches() const { return touches_; }
    // The primary pointer: the first finger down, or the last known position.
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerDown() const { return primaryDown_; }
    bool pointerPressedThisFrame() const { return primaryPressed_; }
    bool pointerReleasedThisFrame() const { return primaryReleased_; }
    bool GetKeyDown(Key key) const;

    // The static-style access game code uses (the current engine's input).
    static Input& current();

private:
    InputFrame pending_;
    std::vector<Touch> touches_;
    std::vector<InputFrame::Finger> previous_;
    std::vector<Key> keys_;
    Vec2 pointer_{0, 0};
    int primaryId_ = -1;
    bool primaryDown_ = false;
    bool primaryPressed_ = false;
    bool primaryReleased_ = false;
};

} // namespace engine
