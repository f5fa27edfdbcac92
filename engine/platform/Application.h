#pragma once

#include <functional>
#include <string>

namespace engine {

// The running application as game code sees it: frame rate, quitting, opening addresses outside
// the game, resolution and the folder where the game keeps its files.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();

    // Opens an address outside the game (the store, a web page).  Only http(s) and the store's
    // own scheme are passed on, and only printable ASCII without quotes, spaces or shell syntax
    // ($ ; | & < > backslash, backtick); anything else is refused with a log line.  Every filter
    // of addresses to offer builds on IsOpenableAddress, so what it offers always opens.
    static void OpenURL(const std::string& url);
    using Opener = std::function<void(const std::string& url)>;
    static Opener SetOpener(Opener opener); // returns the previous one
    static bool IsOpenableAddress(const std::string& url);

    static const std::string& persistentDataPath();
    // A relative path is taken against the working folder and kept absolute.
    static void SetPersistentDataPath(std::string path);
    // The default data folder: $XDG_DATA_HOME/thoughtmaze, else ~/.local/share/thoughtmaze.
    static std::string DefaultDataPath(const std::string& appName);

    // Asks the window (if any) for a new size; headless runs just take the new screen size.
    using ResolutionHandler = std::function<void(int width, int height, bool fullscreen)>;
    static void SetResolution(int width, int height, bool fullscreen);
    static void SetResolutionHandler(ResolutionHandler handler);

    // Where a run's chance starts (a puzzle's scrambled start): fresh for every run of the game,
    // or pinned, so that scripted and random-play runs repeat.
    static unsigned randomSeed();
    static void PinRandomSeed(unsigned seed);
};

} // namespace engine
