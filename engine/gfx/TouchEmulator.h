#pragma once

#include "engine/gfx/InputSnapshot.h"

#include <map>

namespace engine::gfx {

// Turns mouse events into touches the way a phone would report them: the left button is one finger,
// a right-button drag is a two-finger pan, the wheel and a Ctrl+left drag are a two-finger pinch about
// the pointer.  Every contact is reported Began on one frame and Ended on a later one, even when
// press and release arrive within the same frame.
class TouchEmulator {
public:
    enum class Button { Left, Right };

    void MouseMoved(const glm::vec2& position);
    void ButtonDown(Button button, const glm::vec2& position, bool ctrlHeld);
    void ButtonUp(Button button, const glm::vec2& position);
    void Wheel(float notches, const glm::vec2& position, double nowSeconds);
    // Ends every contact, e.g. when the window loses focus mid-drag.
    void CancelAll();

    std::vector<TouchPoint> Frame(double nowSeconds);

    static constexpr float kFingerSpacing = 80.0f;   // pixels between the two synthetic fingers at rest
    static constexpr float kPinchPerNotch = 24.0f;   // change of finger distance per wheel notch
    static constexpr double kWheelGestureEnd = 0.25; // seconds without wheel events that end a wheel pinch

private:
    enum class Mode { None, Finger, Pan, DragPinch, WheelPinch };
    struct Contact {
        glm::vec2 position{0.0f};
        glm::vec2 reported{0.0f};
        bool announced = false;
        bool ending = false;
    };

    void Begin(Mode mode, const glm::vec2& anchor);
    void PlaceFingers();
    void EndContacts();

    Mode mode_ = Mode::None;
    glm::vec2 anchor_{0.0f}; // pan: pointer; pinch: centre of the two fingers
    glm::vec2 pointer_{0.0f};
    float dragStartY_ = 0.0f;
    float separation_ = kFingerSpacing;
    double lastWheel_ = 0.0;
    std::map<int, Contact> contacts_;
};

} // namespace engine::gfx
