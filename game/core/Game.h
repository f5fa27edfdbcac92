#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/EventManager.h"

class ILevelHud;
class IInventoryAccess;

// The gameplay controller: starts a level through the chapter manager and handles the
// completion of a level.
class Game : public engine::Behaviour {
public:
    bool busy = false;
    bool startLevelAfterLoad = false;
    int level = 1; // place within the chapter, 1 to 3
    engine::Ref<engine::GameObject> uiCanvas;
    // The HUD and the inventory bar, reached through their interfaces.
    engine::Ref<engine::GameObject> levelUi;
    engine::Ref<engine::GameObject> inventory;

    void Init();
    void StartLevel(int levelId);
    void LevelComplete();
    void GotoLevel(int chapterId, int levelId);

    int chapter() const { return chapter_; }
    ILevelHud* hud() const;
    IInventoryAccess* inventoryAccess() const;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Game"; }

private:
    void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data);
    void DoLevelStart();
    void ContinueAfterLevel();

    int chapter_ = 1;
};
