#pragma once

#include "game/platform/Milestones.h"

#include <string>

// Reports custom events about the player's progress.  Every event carries the one parameter
// "version".  Events go to a JSON-lines file in the data folder (one object per line) unless
// switched off; failures are swallowed and never disturb the game.
class AnalyticsManager {
public:
    static constexpr int gameVersion = 4;
    static constexpr const char* LEVEL_START = "LevelStart_";
    static constexpr const char* LEVEL_COMPLETE = "LevelComplete_";
    static constexpr const char* COLLECT_ITEM = "CollectItem_";
    static constexpr const char* COMBINE_ITEMS = "CombineItems_";
    static constexpr const char* USE_ITEM = "UseItem_";
    static constexpr const char* PUZZLE_COMPLETE = "PuzzleComplete_";

    // sinkPath empty: events are only counted (analytics switched off).
    static void Init(const std::string& sinkPath);
    static void TrackCustomEvent(const std::string& eventId);
    // A level's named step, by its name in the milestone list.
    static void TrackMilestone(Milestone milestone) {
        TrackCustomEvent(std::string(MilestoneName(milestone)));
    }
    static const std::string& lastEvent() { return last_; }
    static int eventCount() { return count_; }

private:
    static std::string sinkPath_;
    static std::string last_;
    static int count_;
};
