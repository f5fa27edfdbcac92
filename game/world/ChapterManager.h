#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"

#include <vector>

namespace engine {
class Scene;
}
class Chapter;
class Flash;

// Loads and unloads the chapter scenes beside the main scene, keeps track of the chapter shown
// and the chapter played, shows exactly one chapter's content and does every change behind a
// screen fade.  Chapter n is scene n of the build list (1 to 5).
class ChapterManager : public engine::Behaviour {
public:
    static inline ServiceView<ChapterManager, &GameServices::chapterManager> instance;
    // Entry id - 1: the chapter of that id once it reported itself initialised; reads empty once
    // its scene is unloaded.
    static std::vector<engine::Ref<Chapter>> chapters;
    static bool inited;

    int numChapters = 5;
    int playChapter = -1;
    int playLevel = -1;
    int currentChapter = -1;
    int oldChapter = -1;
    engine::Ref<Flash> flash;

    void Init();
    void LoadChapter(int chapterId, bool instant = false);
    bool StartLevel(int chapter, int level, bool showFlash);
    void GameToLevelSelect(bool autoScroll);
    void UnloadChapters(bool skipPlayChapter);
    static void UnloadTestScenes();
    static int GetChapterFromLevel(int level);

    // The registered chapter of an id, or null.
    static Chapter* GetChapter(int chapterId);
    bool isLoading() const { return loading_; }

    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ChapterManager"; }

private:
    void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data);
    void HandleFlashIn(int flashType);
    void OnSceneLoaded(engine::Scene* scene);
    void SwitchActiveChapters();
    void ActivateChapter(int chapterId, bool flag);
    engine::Scene* SceneOf(int chapterId) const;
    void UncoverAfterSwitch();

    std::vector<engine::Scene*> scenes_; // entry id - 1: the loaded scene of that chapter
    bool loading_ = false;
    bool initialChpaterLoaded_ = false;
    bool autoScroll_ = false;
    bool listeningToScenes_ = false;
};
