/*
 * Sorts SDL events into key flags, written straight into the snapshot, and contacts, which go to
 * one TouchEmulator shared by fingers and mouse. SetSizes must come first, since the position
 * conversions use its sizes. Handle takes events one at a time, and EndFrame then collects the
 * resulting touches.
 */
#include "engine/gfx/DeviceEvents.h"

#include <SDL.h>

namespace engine::gfx {

void DeviceEvents::SetSizes(glm::ivec2 window, glm::ivec2 drawable) {
    // At least 1, because ToDrawable divides by it.
    window_ = glm::max(window, glm::ivec2(1));
    drawable_ = drawable;
}

// With an 800x600 window and a 1600x1200 drawable, mouse (100, 50) becomes (200, 1100).
glm::vec2 DeviceEvents::ToDrawable(int x, int y) const {
    const glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(window_);
    // SDL counts from the top; the engine counts pixels from the bottom.
    return {static_cast<float>(x) * scale.x, static_cast<float>(window_.y - y) * scale.y};
}

glm::vec2 DeviceEvents::FingerToDrawable(float x, float y) const {
    // Finger y is a fraction from the top, so 0.25 in a drawable 1200 high gives 900.
    return {x * static_cast<float>(drawable_.x), (1.0f - y) * static_cast<float>(drawable_.y)};
}

bool DeviceEvents::Handle(const SDL_Event& event, InputSnapshot& input, double nowSeconds) {
    switch (event.type) {
    case SDL_KEYDOWN:
        // Repeats of a held key are consumed before anyEvent is set, so holding it counts as one
        // press.
        if (event.key.repeat) {
            return true;
        }
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            input.backPressed = true;
        } else if (event.key.keysym.sym == SDLK_SPACE) {
            input.spacePressed = true;
        } else {
            return false;
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            return true;
        }
        const glm::vec2 at = FingerToDrawable(event.tfinger.x, event.tfinger.y);
        const auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            touches_.FingerDown(finger, at);
        } else if (event.type == SDL_FINGERMOTION) {
            touches_.FingerMoved(finger, at);
        } else {
            touches_.FingerUp(finger, at);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        touches_.MouseMoved(ToDrawable(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        // Other buttons are consumed but start no contact and do not set anyEvent.
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) {
            return true;
        }
        const auto button = event.button.button == SDL_BUTTON_LEFT ? TouchEmulator::Button::Left
                                                                   : TouchEmulator::Button::Right;
        const glm::vec2 at = ToDrawable(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // Ctrl is sampled at the press; the release does not pass it.
            touches_.ButtonDown(button, at, (SDL_GetModState() & KMOD_CTRL) != 0);
        } else {
            touches_.ButtonUp(button, at);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        int x = 0;
        int y = 0;
        // The wheel is placed at the mouse position SDL currently holds, not at one taken from the
        // event.
        SDL_GetMouseState(&x, &y);
        touches_.Wheel(event.wheel.preciseY, ToDrawable(x, y), nowSeconds);
        break;
    }
    default:
        return false;
    }
    // Reached just by events that were acted on; the early returns above skip it.
    input.anyEvent = true;
    return true;
}

void DeviceEvents::EndFrame(InputSnapshot& input, double nowSeconds) {
    input.touches = touches_.Frame(nowSeconds);
    // Touches present without a new event still count as activity.
    input.anyEvent = input.anyEvent || !input.touches.empty();
}

} // namespace engine::gfx
