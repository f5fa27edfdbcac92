/*
 * Owns the SDL window and its GL context and runs the frame's outer steps. Open tries the context
 * choices in order and keeps the first that works. In each frame PollInput drains SDL's queue into
 * a snapshot, routing events through Handle to the callbacks or to devices_, and then Present or
 * SkipFrame paces the loop. Pace keeps its deadline in nextFrame_ from one call to the next.
 */
#include "engine/gfx/Window.h"

#include "engine/gfx/GfxLog.h"

#include <SDL.h>
#include <algorithm>
#include <thread>
#include <vector>

namespace engine::gfx {

namespace {

struct ContextChoice {
    GlFlavour flavour;
    int profile;
    int major;
    int minor;
};

// Desktop first; a phone (or an EGL driver without desktop GL) gets GLES.
#ifdef __ANDROID__
constexpr ContextChoice kChoices[] = {{GlFlavour::Es30, SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
#else
constexpr ContextChoice kChoices[] = {{GlFlavour::DesktopCore33, SDL_GL_CONTEXT_PROFILE_CORE, 3, 3},
                                      {GlFlavour::Es30, SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
#endif

// Needs a current context, which SDL_GL_CreateContext provides. The entry points must match the
// flavour that was created.
bool LoadGl(GlFlavour flavour) {
    const auto loader = reinterpret_cast<GLADloadfunc>(SDL_GL_GetProcAddress);
    return flavour == GlFlavour::DesktopCore33 ? gladLoadGL(loader) != 0 : gladLoadGLES2(loader) != 0;
}

} // namespace

// Returns null and fills error when video cannot start or no context choice works.
std::unique_ptr<Window> Window::Open(const WindowConfig& config, std::string& error) {
    if (config.offscreen) {
        // SDL picks its video driver during initialisation, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video did not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    std::vector<ContextChoice> choices(std::begin(kChoices), std::end(kChoices));
    if (config.preferGles) {
        // Moves GLES to the front but keeps the other choices behind it as a fallback.
        std::stable_partition(choices.begin(), choices.end(),
                              [](const ContextChoice& c) { return c.flavour == GlFlavour::Es30; });
    }
    std::string attempts;
    // The window is made anew for each choice, because SDL applies the GL attributes when it
    // creates the window.
    for (const ContextChoice& choice : choices) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, choice.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, choice.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, choice.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        window->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, config.size.x, config.size.y, flags);
        if (window->window_) {
            window->context_ = SDL_GL_CreateContext(window->window_);
            if (window->context_ && LoadGl(choice.flavour)) {
                window->flavour_ = choice.flavour;
                break;
            }
            // Reached also when a context was made but its functions did not load. Both handles
            // must be null again before the next try, and a null context_ after the loop is what
            // signals failure.
            if (window->context_) {
                SDL_GL_DeleteContext(window->context_);
                window->context_ = nullptr;
            }
            SDL_DestroyWindow(window->window_);
            window->window_ = nullptr;
        }
        attempts += std::string(FlavourName(choice.flavour)) + ": " + SDL_GetError() + "; ";
    }
    if (!window->context_) {
        error = "no GL context: " + attempts;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    window->fullscreen_ = config.fullscreen;
    // Zero means the driver accepted the interval, so vsync_ records what was granted, not what
    // was asked for. An offscreen window never asks.
    window->vsync_ = !config.offscreen && SDL_GL_SetSwapInterval(1) == 0;
    if (!config.offscreen && config.frameRateCap > 0) {
        // A cap of 60 gives 16,666,666 ns per frame; the division rounds down.
        window->frameTime_ = std::chrono::nanoseconds(1'000'000'000LL / config.frameRateCap);
    }
    window->nextFrame_ = std::chrono::steady_clock::now() + window->frameTime_;
    GfxLog(std::string("window on ") + SDL_GetCurrentVideoDriver() + " with " +
           FlavourName(window->flavour_) + " (" + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
           ")" + (window->vsync_ ? ", vsync" : ""));
    return window;
}

// The context goes before the window it was made for. Either can be null when Open gave up.
Window::~Window() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::windowSize() const {
    glm::ivec2 size{1};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

// Size in pixels, which on a high-DPI display can exceed windowSize: a 1280 by 720 window may have
// 2560 by 1440 pixels to draw.
glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// Replaces the context while keeping the window and its flavour. Textures, buffers and shaders of
// the old context are lost, so the caller has to create them again. On false there is no usable
// context.
bool Window::RecreateContext(std::string& error) {
    SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0 || !LoadGl(flavour_)) {
        error = std::string("no new GL context: ") + SDL_GetError();
        return false;
    }
    // The swap interval belongs to the context, so the new one needs it set again.
    SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
    return true;
}

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        // Follows only a switch that succeeded, so the next F11 toggles from the real state.
        fullscreen_ = fullscreen;
    } else {
        GfxWarn(std::string("fullscreen switch failed: ") + SDL_GetError());
    }
}

void Window::SetSize(glm::ivec2 size) {
    SDL_SetWindowSize(window_, size.x, size.y);
}

// Sorts one event into the snapshot, the callbacks or devices_. Leaving the switch by break marks
// the snapshot as having had an event; an event that devices_ does not take returns early and
// leaves that mark alone.
void Window::Handle(const SDL_Event& event, InputSnapshot& input) {
    const double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    switch (event.type) {
    case SDL_QUIT:
        input.quitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Updated before the callback and before the remaining events of this poll, so their
            // positions are converted with the new sizes.
            devices_.SetSizes(windowSize(), drawableSize());
            if (onResize) {
                onResize(drawableSize());
            }
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && onFocusChanged) {
            onFocusChanged(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            devices_.CancelAll(); // the button-up would go to another window
            if (onFocusChanged) {
                onFocusChanged(false);
            }
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
        // SDL has already made a new context current (Android's resume after the old one died).
        context_ = SDL_GL_GetCurrentContext();
        input.contextLost = true;
        break;
    case SDL_APP_TERMINATING:
    case SDL_APP_LOWMEMORY:
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        if (onAppEvent) {
            onAppEvent(event.type);
        }
        break;
    case SDL_KEYDOWN:
        // Ignoring repeats makes a held F11 switch once. The press that switches is not passed on
        // to devices_.
        if (!event.key.repeat && event.key.keysym.sym == SDLK_F11) {
            SetFullscreen(!fullscreen_);
            input.fullscreenToggled = true;
            break;
        }
        if (!devices_.Handle(event, input, now)) {
            return;
        }
        break;
    default:
        if (!devices_.Handle(event, input, now)) {
            return;
        }
    }
    input.anyEvent = true;
}

// The order matters: sizes first, as converting positions needs them; then the events; then the
// mouse state, which SDL updates while events are pumped; and EndFrame last, with all of the
// frame's events already handled.
InputSnapshot Window::PollInput() {
    InputSnapshot input;
    devices_.SetSizes(windowSize(), drawableSize());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event, input);
    }
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    input.pointer = devices_.ToDrawable(x, y);
    devices_.EndFrame(input, static_cast<double>(SDL_GetTicks64()) / 1000.0);
    return input;
}

void Window::Pace() {
    if (frameTime_.count() == 0) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (nextFrame_ > now) {
        std::this_thread::sleep_until(nextFrame_);
        // Advances from the deadline, not from the time of waking, so oversleeping does not add
        // up: waking 1 ms late makes the next wait 1 ms shorter.
        nextFrame_ += frameTime_;
    } else {
        nextFrame_ = now + frameTime_; // fell behind: do not try to catch up with a burst
    }
}

void Window::Present() {
    // Swapping comes first, so time spent waiting for vsync counts towards the frame and Pace
    // sleeps only for the rest.
    SDL_GL_SwapWindow(window_);
    Pace();
}

// Keeps the loop at the same rate when a frame shows nothing new; without it such frames would
// spin.
void Window::SkipFrame() {
    Pace();
}

bool Window::WaitForEvent(int timeoutMs) {
    // With a null event SDL leaves what arrived in the queue, so the next PollInput still sees it.
    // False means that the time ran out or waiting failed.
    return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

} // namespace engine::gfx
