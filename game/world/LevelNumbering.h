#pragma once

// Global levels run 1 to 14.  Chapters 1 to 4 hold three levels each; chapter 5 holds the finale
// (13, place 1) and the intro (14, place 2).
namespace LevelNumbering {
constexpr int kChapterCount = 5;
constexpr int kIntroLevel = 14;

// The chapter of a global level (levels out of range go to the nearest chapter).
int ChapterOf(int globalLevel);
// The place (1 to 3) of a global level within its chapter.
int PlaceInChapter(int globalLevel);
int Global(int chapter, int place);
} // namespace LevelNumbering
