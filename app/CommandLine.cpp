/*
 * Turns argv into a CommandLine in one pass from left to right, each option filling its own field.
 * Numbers go through ParseNumber and are range-checked on the spot, and the first mistake ends the
 * parse with its reason. What depends on several options together, the picture run and the default
 * size, is settled after the loop, when the mode is known. The usage and option texts are written
 * out separately from the parser, so a new option has to be added in each place by hand.
 */
#include "app/CommandLine.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// The whole text must be the number. from_chars alone is content with a leading number, so "12x"
// would pass as 12; comparing end with the end of the text refuses it. Empty text, leading spaces,
// a plus sign and values too large for T fail as well, and so does a minus sign when T is
// unsigned.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

const char* CommandLine::Usage() {
    return "usage: thoughtmaze [--data-dir DIR] [--headless | --offscreen] [--size WxH] [--fullscreen]\n"
           "                   [--script FILE] [--monkey SECONDS [--max-growth-mb N]] [--seed N]\n"
           "                   [--start-level N]"
           " [--language NAME] [--fast] [--log FILE] [--log-level LEVEL]\n"
           "                   [--frame-stats] [--bench FRAMES [--bench-copies N]]\n"
           "       thoughtmaze --pictures DIR --start-level N [--size WxH]\n"
           "                   pictures of level N from its level camera and every view, and a contact\n"
           "                   sheet of them, drawn offscreen into DIR\n";
}

std::string CommandLine::Help() {
    static constexpr const char* kOptions[][2] = {
        {"--data-dir DIR", "keep the save and settings in DIR (default $XDG_DATA_HOME/thoughtmaze)"},
        {"--headless", "no window and no sound; fixed 1/60 s steps (a player's run is held to 60 a second)"},
        {"--offscreen", "real drawing without a display (screenshots work); fixed steps"},
        {"--size WxH", "the window or screen size (default 1280x720 windowed, 1920x1080 otherwise)"},
        {"--fullscreen", "start fullscreen (F11 toggles it)"},
        {"--script FILE",
         "run an automation script; exit 0 when every expectation held, 1 if one failed, 2 on a "
         "script error"},
        {"--monkey SECONDS",
         "random play through the real input path for that much game time, checking invariants"},
        {"--max-growth-mb N", "with --monkey: fail when resident memory grows by more than N MB"},
        {"--seed N", "the seed of scripts and random play (default 1)"},
        {"--start-level N", "go straight into level N (1 to 14)"},
        {"--language NAME",
         "use that language (English, German) for this run, over the one chosen in the settings"},
        {"--fast", "with a window: fixed steps instead of real time"},
        {"--log FILE", "append the log to FILE instead of the terminal"},
        {"--log-level LEVEL",
         "the least a log line must be to show: info, warning or error (random play defaults "
         "to warning)"},
        {"--frame-stats", "print the mean and p99 cost of game steps and drawn frames at exit"},
        {"--bench FRAMES", "after the script, measure that many frames and print them"},
        {"--bench-copies N", "with --bench: draw the screen's meshes N times over, a stress set"},
        {"--pictures DIR",
         "with --start-level N: pictures of level N from its camera and every view into DIR"},
        {"--help, -h", "this text"},
    };
    std::string help = std::string(Usage()) + "\noptions:\n";
    for (const auto& [option, meaning] : kOptions) {
        std::string line = "  " + std::string(option);
        // Pads the option to column 22, where the meanings line up: "  --size WxH" is 12
        // characters and gets 10 spaces. The size() + 1 side keeps one space after a longer
        // option, which a plain resize to 22 would cut short.
        line.resize(std::max<std::size_t>(line.size() + 1, 22), ' ');
        help += line + meaning + "\n";
    }
    return help;
}

// error is written only on failure and must not be null, since it is not checked. An option given
// twice keeps its last value, and --headless and --offscreen likewise overwrite each other. --help
// does not stop the parse, so a mistake after it still fails.
std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv, std::string* error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it looks like, even one starting with dashes. It moves
        // the loop's own i forward, so the value is not then read as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                *error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--headless") {
            cl.mode = Mode::Headless;
        } else if (arg == "--offscreen") {
            cl.mode = Mode::Offscreen;
        } else if (arg == "--fullscreen") {
            cl.fullscreen = true;
        } else if (arg == "--fast") {
            cl.fast = true;
        } else if (arg == "--frame-stats") {
            cl.frameStats = true;
        } else if (arg == "--data-dir") {
            if (!value(cl.dataDir))
                return std::nullopt;
        } else if (arg == "--script") {
            if (!value(cl.script))
                return std::nullopt;
        } else if (arg == "--language") {
            if (!value(cl.language))
                return std::nullopt;
        } else if (arg == "--pictures") {
            if (!value(cl.picturesDir))
                return std::nullopt;
        } else if (arg == "--log") {
            if (!value(cl.logFile))
                return std::nullopt;
        } else if (arg == "--log-level") {
            engine::Log::Level level;
            if (!value(cl.logLevel))
                return std::nullopt;
            // Parsed only to refuse a bad name here; the level itself is dropped and the text
            // stays in cl.logLevel.
            if (!engine::Log::ParseLevel(cl.logLevel, level)) {
                *error = "--log-level expects info, warning or error";
                return std::nullopt;
            }
        } else if (arg == "--size") {
            if (!value(v))
                return std::nullopt;
            // For "1280x720" the x is at 4, giving "1280" and "720". In "1280x720x2" the second
            // part is "720x2", which ParseNumber refuses. The lower limit of 16 also keeps a given
            // size from being 0, which the end of Parse reads as no size given.
            const size_t x = v.find('x');
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), cl.width) ||
                !ParseNumber(v.substr(x + 1), cl.height) || cl.width < 16 || cl.height < 16 ||
                cl.width > 16384 || cl.height > 16384) {
                *error = "--size expects WIDTHxHEIGHT, as in 1280x720";
                return std::nullopt;
            }
        } else if (arg == "--monkey") {
            if (!value(v))
                return std::nullopt;
            // The field is a double, so fractions such as 2.5 are accepted. Zero is refused
            // because it means no random play was asked for.
            if (!ParseNumber(v, cl.monkeySeconds) || cl.monkeySeconds <= 0) {
                *error = "--monkey expects a number of seconds";
                return std::nullopt;
            }
        } else if (arg == "--max-growth-mb") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, cl.maxGrowthMb) || cl.maxGrowthMb <= 0) {
                *error = "--max-growth-mb expects a number of megabytes";
                return std::nullopt;
            }
        } else if (arg == "--bench") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, cl.benchFrames) || cl.benchFrames < 1 || cl.benchFrames > 1000000) {
                *error = "--bench expects a number of frames";
                return std::nullopt;
            }
        } else if (arg == "--bench-copies") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, cl.benchCopies) || cl.benchCopies < 1 || cl.benchCopies > 100) {
                *error = "--bench-copies expects a number from 1 to 100";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v))
                return std::nullopt;
            // Zero is a valid seed; a negative one fails in ParseNumber because the field is
            // unsigned.
            if (!ParseNumber(v, cl.seed)) {
                *error = "--seed expects a whole number";
                return std::nullopt;
            }
        } else if (arg == "--start-level") {
            if (!value(v))
                return std::nullopt;
            // 0 stays free to mean that no level was asked for, which the --pictures check relies
            // on.
            if (!ParseNumber(v, cl.startLevel) || cl.startLevel < 1 || cl.startLevel > 14) {
                *error = "--start-level expects a level from 1 to 14";
                return std::nullopt;
            }
        } else {
            *error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // Checked after the loop so that the options may come in any order: --start-level may follow
    // --pictures.
    if (!cl.picturesDir.empty()) {
        if (cl.startLevel == 0 || cl.mode == Mode::Headless || !cl.script.empty() || cl.monkeySeconds > 0) {
            *error = "--pictures needs --start-level N, draws offscreen and runs on its own";
            return std::nullopt;
        }
        // Set without --offscreen having been given, and before the default size is chosen, so
        // pictures without --size come out at 1920x1080.
        cl.mode = Mode::Offscreen;
    }
    // Testing the width is enough, as --size sets both sides or fails. This has to follow the last
    // change of mode.
    if (cl.width == 0) {
        cl.width = cl.mode == Mode::Window ? 1280 : 1920;
        cl.height = cl.mode == Mode::Window ? 720 : 1080;
    }
    return cl;
}
