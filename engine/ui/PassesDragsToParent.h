#pragma once

namespace engine {

// Marks a pointer-event behaviour that takes presses and clicks but leaves drags to the nearest
// ancestor that wants them, so that dragging across a button inside a scroll view scrolls it.
class PassesDragsToParent {
public:
    virtual ~PassesDragsToParent() = default;
};

} // namespace engine
