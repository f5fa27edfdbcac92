/*
 * Looks the chapter up in the chapter manager anew on each call and holds no state, so while a
 * chapter is not loaded, focusing does nothing and the anchor is null; loading without a manager
 * is skipped silently.
 */
#include "game/ui/LevelSelectWorld.h"

#include "game/world/Chapter.h"
#include "game/world/ChapterManager.h"

bool LevelSelectWorld::IsChapterLoaded(int chapter) const {
    return ChapterManager::GetChapter(chapter) != nullptr;
}

void LevelSelectWorld::LoadChapter(int chapter) {
    if (auto* manager = ChapterManager::instance.get())
        manager->LoadChapter(chapter, false);
}

void LevelSelectWorld::FocusOnLevel(int chapter, int level) {
    if (Chapter* c = ChapterManager::GetChapter(chapter))
        c->FocusOnLevel(level);
}

engine::GameObject* LevelSelectWorld::LevelAnchor(int chapter, int level) const {
    const Chapter* c = ChapterManager::GetChapter(chapter);
    return c ? c->GetLevelPosition(level) : nullptr;
}
