/*
 * Drops lines below a threshold, then hands the rest to the installed sink or, without one, to
 * stderr. Threshold and sink are function-local statics, built on first use and shared by all
 * callers.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
Log::Level& Least() {
    static Log::Level least = Log::Level::Info;
    return least;
}
} // namespace

void Log::Write(Level level, std::string_view line) {
    if (level < Least())
        return;
    // The sink gets the bare line and its level, with no prefix.
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void Log::Info(std::string_view line) {
    Write(Level::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(Level::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(Level::Error, line);
}

void Log::SetLevel(Level least) {
    Least() = least;
}

Log::Level Log::level() {
    return Least();
}

// Case-sensitive; out keeps its value on failure.
bool Log::ParseLevel(std::string_view name, Level& out) {
    if (name == "info")
        out = Level::Info;
    else if (name == "warning")
        out = Level::Warning;
    else if (name == "error")
        out = Level::Error;
    else
        return false;
    return true;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

} // namespace engine
