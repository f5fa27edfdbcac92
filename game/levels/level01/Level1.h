#pragma once

#include "engine/core/Ref.h"
#include "game/world/Level.h"

#include <vector>

namespace engine {
class ParticleSystem;
}
class BaseComponent;
class Tutorial;

// The first level and the game's tutorial: the stone puzzle moves two stones and frees the
// handle, the handle lowers the bars of the screw room, the fisherman's key opens the door to
// the exit.  While the tutorial runs it decides when options, hints and walking are allowed.
class Level1 : public Level {
public:
    static constexpr int DOOR_VIEW = 5;
    static constexpr int STONE_VIEW = 3;
    static constexpr int DOORLOCK_VIEW = 7;
    static constexpr int STONE_CUTSCENE_VIEW = 8;
    static constexpr int BARS_CUTSCENE_VIEW = 9;
    static constexpr int CONTAINER = 0;
    static constexpr int SCREW = 2;
    static constexpr int STONE = 3;
    static constexpr int HANDLE = 4;
    static constexpr int DOOR = 5;
    static constexpr int EXIT = 8;
    static constexpr int SCREW_ROOM_AREA = 9;
    static constexpr int EXIT_ROOM_AREA = 521;
    static constexpr const char* COCONUT_ID = "coconut";
    static constexpr const char* HANDLE_ID = "handle";
    static constexpr const char* FISHERMAN_ID = "fisherman";

    bool canStartTutorial = true;
    engine::Ref<engine::GameObject> smallStone;
    engine::Ref<engine::GameObject> bigStone;
    engine::Ref<engine::GameObject> door;
    std::vector<engine::Ref<engine::GameObject>> bars;
    engine::Ref<BaseComponent> yellowGlimpse;
    engine::Ref<BaseComponent> corkscrew;
    engine::Ref<BaseComponent> handleStone;
    engine::Ref<engine::ParticleSystem> stoneParticles;
    engine::Ref<Tutorial> tutorial;

    void Init() override;
    bool CanShowOptions() override;
    bool CanShowHint() override;
    bool CanShowHelpButton() override;
    bool CanWalk(Interactable* interactable) override;
    void Zoom(bool direction) override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, EventPayload data) override;
    void OpenViewComplete() override;
    void SetCompleteState() override;
    ScriptIds NamedIds() const override;

    void ShowStone();
    void DropBars();
    void OpenDoor();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Level1"; }

private:
    // The tutorial is running and not waiting in free play.
    bool TutorialGuiding() const;
    bool TutorialActive() const;
    void ShakeCamera(float time, float strength);
};
