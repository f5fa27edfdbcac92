/*
 * Holds application-wide settings in one process-wide state: frame rate, quit flag, data path,
 * random seed and two replaceable handlers. Opening an address or changing the resolution goes to
 * the handler if one is set, and otherwise falls back to a log line or to Screen. No lock guards
 * the state.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace engine {

namespace {
struct AppState {
    int targetFrameRate = 60;
    bool quit = false;
    std::string dataPath;
    Application::Opener opener;
    Application::ResolutionHandler resolution;
    std::optional<unsigned> randomSeed;
};
AppState& State() {
    static AppState state;
    return state;
}
} // namespace

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
// Only raises a flag; whoever runs the main loop has to poll quitRequested().
void Application::Quit() {
    State().quit = true;
}
bool Application::quitRequested() {
    return State().quit;
}
void Application::ClearQuitRequest() {
    State().quit = false;
}

bool Application::IsOpenableAddress(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "market://"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme))
            return url.find_first_of(" \t\r\n\"'`$;|&<>\\") == std::string::npos;
    return false;
}

void Application::OpenURL(const std::string& url) {
    if (!IsOpenableAddress(url)) {
        Log::Warning("refused to open address: " + url);
        return;
    }
    if (State().opener)
        State().opener(url);
    else
        Log::Info("open address: " + url);
}

// Hands back the previous opener so that a caller can put it back later.
Application::Opener Application::SetOpener(Opener opener) {
    Opener old = std::move(State().opener);
    State().opener = std::move(opener);
    return old;
}

const std::string& Application::persistentDataPath() {
    return State().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}

// An empty variable counts as unset. With HOME=/home/u, no XDG_DATA_HOME and the name Demo, the
// result is /home/u/.local/share/Demo. The path is only returned, neither stored nor created.
std::string Application::DefaultDataPath(const std::string& appName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + appName;
    return "./" + appName;
}

// Without a handler the fullscreen flag has no effect.
void Application::SetResolution(int width, int height, bool fullscreen) {
    if (State().resolution)
        State().resolution(width, height, fullscreen);
    else
        Screen::SetSize(width, height);
}

void Application::SetResolutionHandler(ResolutionHandler handler) {
    State().resolution = std::move(handler);
}

// Drawn once and then kept, so later calls return the same seed.
unsigned Application::randomSeed() {
    if (!State().randomSeed)
        State().randomSeed = std::random_device{}();
    return *State().randomSeed;
}

// Values already read through randomSeed() are unaffected, so pin the seed before its first use.
void Application::PinRandomSeed(unsigned seed) {
    State().randomSeed = seed;
}

} // namespace engine
