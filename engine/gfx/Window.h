#pragma once

#include "engine/gfx/DeviceEvents.h"
#include "engine/gfx/GlApi.h"
#include "engine/gfx/InputSnapshot.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine::gfx {

struct WindowConfig {
    std::string title = "Window";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  // SDL's offscreen driver (EGL, no display); no pacing, no vsync
    int frameRateCap = 60;   // frames per second Present and SkipFrame hold to; 0 for none
    bool preferGles = false; // try GLES 3.0 before desktop GL (checks the shaders as a phone sees them)
};

// The SDL window with its GL context: desktop GL 3.3 core where available, else GLES 3.0.
class Window {
public:
    // Null, with the reason in error, when no window or context can be made.
    static std::unique_ptr<Window> Open(const WindowConfig& config, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Everything that happened since the last call.  Resizes, focus changes and F11 are handled here
    // and reported through the callbacks before this returns.
    InputSnapshot PollInput();
    // Shows the rendered frame, then waits out the rest of the frame time.
    void Present();
    // For frames the caller decided not to draw: keeps the pacing without swapping.
    void SkipFrame();
    // Sleeps until an event arrives or timeoutMs passes; true when an event is waiting.
    bool WaitForEvent(int timeoutMs);

    // Drops the GL context and makes a new one on the same window, as a phone may on resume; every
    // GL object is gone then and must be made again.  False (with the reason) when none can be made.
    bool RecreateContext(std::string& error);

    void SetFullscreen(bool fullscreen);
    // Windowed size in screen coordinates; onResize reports the resulting drawable size.
    void SetSize(glm::ivec2 size);
    bool fullscreen() const { return fullscreen_; }
    glm::ivec2 drawableSize() const;
    GlFlavour flavour() const { return flavour_; }

    std::function<void(glm::ivec2 drawableSize)> onResize;
    std::function<void(bool focused)> onFocusChanged;
    // The application's life-cycle events (SDL_APP_...), as they arrive: the system may stop the
    // app right after the one saying it leaves, before the frame ends.
    std::function<void(std::uint32_t sdlEventType)> onAppEvent;

private:
    Window() = default;
    void Handle(const SDL_Event& event, InputSnapshot& input);
    glm::ivec2 windowSize() const;
    void Pace();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlFlavour flavour_ = GlFlavour::DesktopCore33;
    bool fullscreen_ = false;
    bool vsync_ = false;
    std::chrono::nanoseconds frameTime_{0};
    std::chrono::steady_clock::time_point nextFrame_{};
    DeviceEvents devices_;
};

} // namespace engine::gfx
