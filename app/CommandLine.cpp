#include "app/CommandLine.h"

#include <charconv>
#include <cstring>

namespace {

template <class T> bool ParseNumber(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

const char* CommandLine::Usage() {
    return "usage: thoughtmaze [--data-dir DIR] [--headless | --offscreen] [--size WxH] [--fullscreen]\n"
           "                   [--script FILE] [--monkey SECONDS [--max-growth-mb N]] [--seed N]\n"
           "                   [--start-level N]"
           " [--language NAME] [--fast] [--log FILE] [--frame-stats]\n"
           "                   [--bench FRAMES [--bench-copies N]]\n"
           "       thoughtmaze --pictures DIR --start-level N [--size WxH]\n"
           "                   pictures of level N from its level camera and every view, and a contact\n"
           "                   sheet of them, drawn offscreen into DIR\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv, std::string* error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
        } else if (arg == "--size") {
            if (!value(v))
                return std::nullopt;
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
            if (!ParseNumber(v, cl.seed)) {
                *error = "--seed expects a whole number";
                return std::nullopt;
            }
        } else if (arg == "--start-level") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, cl.startLevel) || cl.startLevel < 1 || cl.startLevel > 14) {
                *error = "--start-level expects a level from 1 to 14";
                return std::nullopt;
            }
        } else {
            *error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    if (!cl.picturesDir.empty()) {
        if (cl.startLevel == 0 || cl.mode == Mode::Headless || !cl.script.empty() || cl.monkeySeconds > 0) {
            *error = "--pictures needs --start-level N, draws offscreen and runs on its own";
            return std::nullopt;
        }
        cl.mode = Mode::Offscreen;
    }
    if (cl.width == 0) {
        cl.width = cl.mode == Mode::Window ? 1280 : 1920;
        cl.height = cl.mode == Mode::Window ? 720 : 1080;
    }
    return cl;
}
