#pragma once

#include "engine/core/Ref.h"
#include "game/world/Level.h"

#include <vector>

namespace engine {
class ParticleSystem;
}
class BaseComponent;
class Puzzle;

// The ruin with two floors: turning the stone circle home raises the stairs to the terrace with
// the boy, the chair and the number-locked table; the table's gem opens the shaft's hatch, and
// the way down the shaft is only taken wearing the diving helmet.
class Level2 : public Level {
public:
    static constexpr int STAIRS_CUT_SCENE = 7;
    static constexpr int CIRCLE_PUZZLE_VIEW = 0;
    static constexpr int SHAFT_VIEW = 1;
    static constexpr int LOCK_VIEW = 4;
    static constexpr int CIRCLE_PUZZLE = 0;
    static constexpr int SHAFT = 1;
    static constexpr int TABLE = 2;
    static constexpr int CHAIR = 3;
    static constexpr int EXIT = 7;
    static constexpr int CLIMB_UP = 8;
    static constexpr int CLIMB_DOWN = 9;
    static constexpr const char* PUZZLE_CIRCLE_TARGET = "puzzleCircleTarget";
    static constexpr const char* PUZZLE_CIRCLE_PICKUP = "puzzleCircle001";
    static constexpr const char* HELMET_ITEM = "Helmet02";
    static constexpr const char* STONE_CIRCLE_ITEM = "PuzzleCircle02";
    static constexpr const char* GEM_TARGET = "hatchCap";
    static constexpr const char* BOY_CHARACTER_TARGET = "boy";
    static constexpr const char* HELMET_PICKUP_TARGET_ID = "helmet";
    static constexpr int STAIRS_AREA = 112;
    static constexpr int FULL_LEVEL2_AREA = 368;

    engine::Ref<Puzzle> lockViewPuzzle;
    engine::Ref<engine::GameObject> levelOneShadowHider;
    std::vector<engine::Ref<engine::GameObject>> stairs;
    std::vector<engine::Ref<engine::ParticleSystem>> stones;
    engine::Ref<engine::GameObject> hatch;
    engine::Ref<engine::GameObject> leftDoor;
    engine::Ref<engine::GameObject> rightDoor;
    engine::Ref<engine::GameObject> gemUsed;
    // Worn on the player's head while the helmet item is selected.
    engine::Ref<engine::GameObject> helmet;
    engine::Ref<engine::GameObject> playerMesh;
    engine::Ref<BaseComponent> tablePhoto;
    engine::Ref<BaseComponent> gem;
    engine::Ref<BaseComponent> tableLock;
    engine::Ref<BaseComponent> puzzleCircleTarget;
    engine::Ref<BaseComponent> boy;
    engine::Ref<BaseComponent> spyGlassChair;
    engine::Ref<BaseComponent> spyGlassTable;
    engine::Ref<BaseComponent> glimpseChair;
    engine::Ref<BaseComponent> glimpseBoy;
    engine::Ref<BaseComponent> glimpseTable;
    engine::Ref<BaseComponent> helmetReactor;
    engine::Ref<engine::GameObject> endLadderBottom;
    bool hatchOpen = false;

    void Init() override;
    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, EventPayload data) override;
    // The way out is the exit hotspot's own step (InteractPreExit), so nothing more happens here.
    void PreExit() override {}
    void InteractPreExit() override;
    void SetCompleteState() override;
    ScriptIds NamedIds() const override;

    void ShowStairs();
    void GemUsed();
    void OpenHatch();
    void OpenTable();
    void EndLevelSequence();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Level2"; }

private:
    bool HelmetWorn() const;
};
