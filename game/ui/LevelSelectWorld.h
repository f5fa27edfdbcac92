#pragma once

namespace engine {
class GameObject;
}

// What level select needs of the chapter scenes: whether a chapter is loaded, loading one,
// turning its camera to a level and the 3D anchor of a level.  The base forwards to the
// chapter manager and the chapters; tests put a stand-in in its place.
class LevelSelectWorld {
public:
    virtual ~LevelSelectWorld() = default;
    virtual bool IsChapterLoaded(int chapter) const;
    virtual void LoadChapter(int chapter);
    virtual void FocusOnLevel(int chapter, int level);
    // The object marking the level in the chapter's model; null when there is none.
    virtual engine::GameObject* LevelAnchor(int chapter, int level) const;
};
