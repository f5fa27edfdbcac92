/*
 * Counts named events and, when a sink path is set, appends each one to that file as a line of
 * JSON. Init sets the path and clears the counters.
 */
#include "game/platform/AnalyticsManager.h"

#include "engine/platform/DataFile.h"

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
        // Control characters, line breaks among them, are dropped so that an event stays on one
        // line. The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
        // and be dropped too.
        if (static_cast<unsigned char>(c) < 0x20)
            continue;
        out += c;
    }
    return out;
}
} // namespace

void AnalyticsManager::TrackCustomEvent(const std::string& eventId) {
    // Recorded before the sink is checked, so the last event and the count are right even with no
    // file.
    last_ = eventId;
    ++count_;
    if (sinkPath_.empty())
        return;
    // The event LevelStart_3 becomes {"event":"LevelStart_3","version":4}.
    const std::string line =
        "{\"event\":\"" + JsonEscaped(eventId) + "\",\"version\":" + std::to_string(gameVersion) + "}\n";
    std::string problem;
    // The warning is keyed by the path, so a file that keeps failing is not reported for every
    // event.
    if (!engine::AppendToDataFile(sinkPath_, line, &problem))
        engine::WarnOnce("analytics " + sinkPath_,
                         "Analytics: events are not written to " + sinkPath_ + " (" + problem + ")");
}
