/*
 * Marks earlier levels complete after the base start: level 3 completes 1 and 2.
 */
#include "game/world/Chapter01.h"

#include "game/world/Level.h"

void Chapter01::StartLevel(int levelId) {
    Chapter::StartLevel(levelId);
    for (int earlier = 1; earlier < levelId && earlier <= 2; ++earlier)
        if (Level* lvl = LevelAt(earlier))
            lvl->SetCompleteState();
}
