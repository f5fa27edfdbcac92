/*
 * Keeps the program's settings and requests in one shared record that static functions read and
 * write. Addresses pass a filter before they reach the installed opener, and a new resolution goes
 * to the installed handler or else straight to Screen. The random seed is drawn on first use and
 * then stays until another is pinned.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
// Built on the first call, so code that runs during static initialisation can use it too.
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
void Application::Quit() {
    State().quit = true;
}
bool Application::quitRequested() {
    return State().quit;
}
void Application::ClearQuitRequest() {
    State().quit = false;
}

namespace {
// Not address characters, or ones that a shell or the platform's address handler would take as
// syntax of its own.
bool IsRefusedInAddress(char c) {
    // Characters 0x21 to 0x7e get past the range tests. The cast makes a UTF-8 byte such as 0xC3
    // count as 195, not as a negative number.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u >= 0x7f || std::strchr("\"'`$;|&<>\\", c) != nullptr;
}
} // namespace

bool Application::IsOpenableAddress(const std::string& url) {
    if (std::any_of(url.begin(), url.end(), IsRefusedInAddress))
        return false;
    for (const char* scheme : {"https://", "http://", "market://"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme))
            return true;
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

Application::Opener Application::SetOpener(Opener opener) {
    Opener old = std::move(State().opener);
    State().opener = std::move(opener);
    return old;
}

const std::string& Application::persistentDataPath() {
    return State().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    // Absolute, because files kept there (downloaded pictures) are later opened by code that
    // resolves relative paths against the asset folder, not the working folder.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    // An empty path, or one that cannot be made absolute, is stored as it was given.
    if (error || path.empty()) {
        State().dataPath = std::move(path);
        return;
    }
    // In the working folder /home/u, "saves/" becomes "/home/u/saves/" and is then cut to
    // "/home/u/saves".
    if (!absolute.has_filename() && absolute.has_parent_path())
        absolute = absolute.parent_path(); // no trailing slash before the file names appended
    State().dataPath = absolute.string();
}

std::string Application::DefaultDataPath(const std::string& appName) {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + appName;
    return "./" + appName;
}

void Application::SetResolution(int width, int height, bool fullscreen) {
    if (State().resolution)
        State().resolution(width, height, fullscreen);
    else
        Screen::SetSize(width, height);
}

void Application::SetResolutionHandler(ResolutionHandler handler) {
    State().resolution = std::move(handler);
}

unsigned Application::randomSeed() {
    // An optional, so that 0 can be a pinned seed and is not mistaken for "not drawn yet".
    if (!State().randomSeed)
        State().randomSeed = std::random_device{}();
    return *State().randomSeed;
}

void Application::PinRandomSeed(unsigned seed) {
    State().randomSeed = seed;
}

} // namespace engine
