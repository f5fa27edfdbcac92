#pragma once

#include "engine/gfx/InputSnapshot.h"

#include <cstdint>
#include <map>

namespace engine::gfx {

// The touches of one frame, from real fingers and from the mouse made to look like them: the left
// button is one finger, a right-button drag is a two-finger pan, the wheel and a Ctrl+left drag are a
// two-finger pinch about the pointer.  Real fingers get the lowest free touch id (at most kMaxTouches
// at once); the mouse starts only while no finger is down.  Every contact is reported Began on one
// frame and Ended on a later one, even when press and release arrive within the same frame.
class TouchEmulator {
public:
    enum class Button { Left, Right };
    static constexpr int kMaxTouches = 10;

    // A device finger by the platform's id; a finger beyond the tenth, or one lifted or moved that
    // never went down, is ignored.
    void FingerDown(std::int64_t finger, const glm::vec2& position);
    void FingerMoved(std::int64_t finger, const glm::vec2& position);
    void FingerUp(std::int64_t finger, const glm::vec2& position);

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
        bool finger = false; // a device finger, not the mouse
    };

    void Begin(Mode mode, const glm::vec2& anchor);
    void PlaceFingers();
    void EndMouseContacts();

    Mode mode_ = Mode::None;
    glm::vec2 anchor_{0.0f}; // pan: pointer; pinch: centre of the two fingers
    glm::vec2 pointer_{0.0f};
    float dragStartY_ = 0.0f;
    float separation_ = kFingerSpacing;
    double lastWheel_ = 0.0;
    std::map<int, Contact> contacts_;
    std::map<std::int64_t, int> fingers_; // device finger -> touch id
};

} // namespace engine::gfx
