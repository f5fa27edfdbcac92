#pragma once

#include "game/core/EventManager.h"
#include "game/core/GameData.h"

#include <array>
#include <string>

// The player's progress in memory: the last completed level, the memories found, first run.
class Model {
public:
    static constexpr int NUMBER_OF_LEVELS = GameData::kLevelCount;
    static constexpr int maxMemories = GameData::kMemoryCount;

    static bool adClicked;
    static int lastCompleteLevel;
    static int currentLevel;
    static int totalMemoriesCollected;
    static std::array<int, maxMemories> memories;
    static bool firstRun;

    // Copies the loaded save (if any) into the model and subscribes to memory collection.
    static void Init();
    // Records the completion of a global level; true when it raised lastCompleteLevel.
    static bool LevelComplete(int level);
    static int GetLevelMemoryCount(int levelId);
    static void RecountMemories();
    // The model as a fresh run starts it (tests).
    static void Reset();

private:
    static constexpr int memoriesPerLevel = 3;
    static void HandleMemoryEvent(EventManager::MemoryEventType type, int id);
};

// Fixed tuning constants and store addresses used across the game.
struct Config {
    static constexpr const char* RATE_ME_GOOGLE_PLAY = "market://details?id=com.thoughtmaze.game";
    static constexpr const char* RATE_ME_IOS = "https://apps.apple.com/app/id0000000000";
    static inline std::string RATE_ME_URL = "https://thoughtmaze.invalid/";
    // Store pages of a cross-promoted game.
    static constexpr const char* PROMO_GOOGLE_PLAY = "market://details?id=com.thoughtmaze.lanternisles";
    static constexpr const char* PROMO_IOS = "https://apps.apple.com/app/id0000000001";
    static inline std::string PROMO_URL = "https://thoughtmaze.invalid/";
    static constexpr float viewZoomTime = 0.6f;
    static constexpr float viewZoomOutTime = 0.6f;
    static constexpr float minZoomTime = 0.6f;
    static constexpr float inventoryItemCollectTime = 0.4f;
    static constexpr float inventoryItemReturnTime = 0.8f;
    static constexpr float baseUIScale = 0.527f;
    // Seconds an end-of-chapter text stays up.
    static constexpr float chapterOutroStayTime = 10;
    static constexpr float TOOLTIP_STAY = 2;
    // The width-to-height ratio of a full-HD screen.
    static constexpr float FULL_HD = 1.775f;
    static constexpr int hintPointsPerRewardedVideo = 1;
    static constexpr int hintPointsForPuzzleSkip = 5;
    static constexpr int hintPointsForShowHint = 1;

    static void Init() { RATE_ME_URL = RATE_ME_GOOGLE_PLAY; }
};
