#pragma once
// The record the save file holds: progress and the two sound switches.
#include <array>
#include <cstdint>

struct GameData {
    static constexpr int kMemoryCount = 36;
    // Global level numbers run 1..kLevelCount; the level list's count must agree.
    static constexpr std::int32_t kLevelCount = 13;
    static constexpr std::int32_t kNoHints = -1;

    bool firstRun = false;
    bool muteSound = false;
    bool muteMusic = false;
    std::int32_t lastCompleteLevel = 0;
    std::int32_t hints = kNoHints; // the hint-point balance; kNoHints when none was stored
    std::array<std::int32_t, kMemoryCount> memories{}; // per memory id: 1 found, 0 not

    bool operator==(const GameData&) const = default;
};
