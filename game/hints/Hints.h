#pragma once

#include "game/hints/Hint.h"

#include <cstdint>
#include <vector>

class View;

// The hint-point balance and the candidate list of the current level.  The balance lives for the
// whole run and in the save file; the list is rebuilt each time the hints window is opened, so
// the window reflects the moment it was opened.
class Hints {
public:
    static constexpr int DEFAULT_HINT_POINTS = 2;
    // From this balance on the window shows an endless sign and offers no videos.
    static constexpr int ENDLESS_HINT_POINTS = 5000;

    static inline int hintsPoints = DEFAULT_HINT_POINTS;
    static inline std::vector<Hint> availableHints;
    static inline std::vector<int> skippablePuzzles;
    static inline bool canSkipPuzzle = false;

    // Start-up, after the save file was read: takes the stored balance, lets saves carry it
    // and lets levels show hints on the HUD.
    static void Init();
    static void UpdateHintsList();
    // Hands the best hint to the level and charges for it.  False, free of charge, when the
    // balance is short, no level runs or allows hints, the list is empty or the level refused.
    static bool ShowHint();
    // Skips the open puzzle and charges for it; false, free of charge, when nothing was skipped.
    static bool SkipPuzzle();
    // Developer shortcut: skips the open puzzle when it may be, else shows the best hint; free.
    static void ShowFreeHint();
    // Changes the balance, kept within 0 and the largest balance a save holds, and saves.
    static void AddHintPoints(std::int32_t n);

private:
    static bool StartBestHint();
    static bool SkipOpenPuzzle();
    static void AddViewCandidates(View& view, View* currentView);
};
