#pragma once

// What the chapters and levels need of the touch-gesture recogniser.
class IGestures {
public:
    virtual ~IGestures() = default;
    virtual void Init() = 0;
    virtual void Enable(bool enabled) = 0;
    // A two-finger gesture is in progress.
    virtual bool IsGestureActive() const = 0;
};
