#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The engine's debug log.  Lines go to stderr unless a sink is installed (a log file, a test).
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(Level level, std::string_view line);
    // Returns the sink that was installed before, so callers can restore it.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (Info, the default, keeps every line).
    static void SetLevel(Level least);
    static Level level();
    // "info", "warning" or "error"; false for anything else.
    static bool ParseLevel(std::string_view name, Level& out);
};

} // namespace engine
