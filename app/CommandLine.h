#pragma once

#include <optional>
#include <string>

// What the thoughtmaze command line asks for.
struct CommandLine {
    enum class Mode { Window, Headless, Offscreen };
    Mode mode = Mode::Window;
    std::string dataDir;
    int width = 0, height = 0; // 0: the mode's default
    bool fullscreen = false;
    std::string script;
    double monkeySeconds = 0;
    long maxGrowthMb = 0; // with --monkey: fail when resident memory grows more than this
    unsigned seed = 1;
    int startLevel = 0;
    std::string language;
    bool fast = false;
    bool frameStats = false; // print the cost of game steps and drawn frames at exit
    int benchFrames = 0;     // after the script (if any), measure this many frames and print them
    int benchCopies = 1;     // the world's meshes drawn this many times side by side (a stress set)
    std::string logFile;
    std::string logLevel; // empty: warnings for random play, everything otherwise
    // Pictures of the level of --start-level: its level camera and every view, into this folder.
    std::string picturesDir;
    bool help = false;

    // Parses argv; on a mistake returns nothing and fills *error with a one-line reason.
    static std::optional<CommandLine> Parse(int argc, const char* const* argv, std::string* error);
    static const char* Usage();
    // The usage and a line for every option.
    static std::string Help();
    // Nobody drives the game (no script, random play, benchmark or pictures): a player's run.
    bool interactive() const {
        return script.empty() && monkeySeconds <= 0 && benchFrames == 0 && picturesDir.empty();
    }
};
