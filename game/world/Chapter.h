#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"

#include <string>
#include <vector>

class IGameCamera;
class Level;
namespace engine {
class Camera;
}

// The controller of one chapter scene: starts a level of the chapter, pauses it while the
// menus are up and resumes it, rebuilds navigation from the played level's floor and routes
// floor taps to the played level.
class Chapter : public engine::Behaviour {
public:
    // An object held in a fixed state while the chapter is paused.
    struct ObjectState {
        engine::Ref<engine::GameObject> sceneObject;
        bool targetState = false;

        void SetData(engine::GameObject* object, bool target);
        void Save();
        void Load();
        void Reflect(engine::FieldVisitor& v);

    private:
        bool state_ = false;
        bool saved_ = false;
    };

    // The chapter whose content is shown; empty once its scene is gone.
    static inline ServiceView<Chapter, &GameServices::chapter> instance;

    std::vector<engine::Ref<Level>> levels;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> player;
    // The object carrying the chapter's level camera (an IGameCamera) and its engine camera.
    engine::Ref<engine::GameObject> gameCamera;
    int id = 0;
    int level = 0;
    int levelOnFocus = 0;
    bool active = false;
    float musicVolume = 0.4f;
    std::vector<std::string> ambientSounds;
    std::string ambienceMusic;
    float ambineceMusicVolume = 0.075f;
    float ambineceEffectsVolume = 0.075f;
    std::vector<ObjectState> tansitionObjects;

    virtual void InitChapter();
    virtual void ActivateChapter(bool flag);
    virtual void FocusOnLevel(int levelId);
    virtual void StartLevel(int levelId);
    void PauseChapter();
    void UnPauseChapter();
    void BuildNavigation();
    engine::GameObject* GetLevelPosition(int levelId) const;
    void FloorDown(const engine::PointerEventData& data);
    void FloorClicked(const engine::PointerEventData& data);

    // The level at a place (1 to 3) of this chapter, or null.
    Level* LevelAt(int place) const;
    // The level being played, or null.
    Level* playedLevel() const { return LevelAt(level); }
    IGameCamera* camera() const;

    void OnEnable() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Chapter"; }

protected:
    void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data);
    void ShowUI();
    void StartAmbience();

private:
    bool initialised_ = false;
    bool hasFloorData_ = false;
    engine::PointerEventData floorData_;
};
