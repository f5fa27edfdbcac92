/*
 * Converts a global level to its chapter and place and back: 14 gives chapter 16 / 3 = 5 and place
 * 14 - 15 + 3 = 2, and Global(5, 2) gives 14.
 */
#include "game/world/LevelNumbering.h"

#include <algorithm>

namespace LevelNumbering {
int ChapterOf(int globalLevel) {
    return std::clamp((globalLevel + 2) / 3, 1, kChapterCount);
}
int PlaceInChapter(int globalLevel) {
    return globalLevel - 3 * ChapterOf(globalLevel) + 3;
}
int Global(int chapter, int place) {
    return place + 3 * chapter - 3;
}
} // namespace LevelNumbering
