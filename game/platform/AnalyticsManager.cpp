/*
 * Counts custom events in static state and, when a sink path is set, appends each one to that file
 * as a line of JSON.
 */
#include "game/platform/AnalyticsManager.h"

#include <cstdio>

std::string AnalyticsManager::sinkPath_;
std::string AnalyticsManager::last_;
int AnalyticsManager::count_ = 0;

void AnalyticsManager::Init(const std::string& sinkPath) {
    sinkPath_ = sinkPath;
    last_.clear();
    count_ = 0;
}

namespace {
// Event names are ours, but an item id or object name inside one could hold a quote.
std::string JsonEscaped(const std::string& s) {
    std::string out;
    for (const char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            continue;
        out += c;
    }
    return out;
}
} // namespace

void AnalyticsManager::TrackCustomEvent(const std::string& eventId) {
    last_ = eventId;
    ++count_;
    if (sinkPath_.empty())
        return;
    // Opening for append on each event keeps the earlier lines; if the open fails the write is
    // skipped, though the event is already counted.
    if (FILE* f = std::fopen(sinkPath_.c_str(), "a")) {
        std::fprintf(f, "{\"event\":\"%s\",\"version\":%d}\n", JsonEscaped(eventId).c_str(), gameVersion);
        std::fclose(f);
    }
}
