#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"
#include "game/core/EventManager.h"
#include "game/puzzles/SocketArming.h"

#include <vector>

class InventoryItem;
class Rotator;
class Touchable;

// The submarine's stern: the engine (or the engine with its propeller) goes on, then the
// propeller, then the nut; the wrench goes on the nut and three turns of it tighten it.  Each
// mount is a use target that only the selected item's target may take.
class PropellerView : public Puzzle {
public:
    static constexpr const char* BOLT_ITEM = "Bolt03";
    static constexpr const char* WRENCH_ITEM = "Wrench03";
    static constexpr const char* ENGINE_ITEM = "Engine03";
    static constexpr const char* PROPELLER_ITEM = "Propeller03";
    static constexpr const char* PROPELLER_ENGINE_ITEM = "PropellerEngine03";
    static constexpr const char* ENGINE_TARGET = "engineTarget";
    static constexpr const char* ENGINE_PROPELLER_TARGET = "enginePropellerTarget";
    static constexpr const char* PROPELLER_TARGET = "propellerTarget";
    static constexpr const char* NUT_TARGET = "nutTarget";
    static constexpr const char* WRENCH_TARGET = "wrenchTarget";
    static constexpr const char* WRENCH_ID = "wrenchUsed";
    enum Target { ENGINE = 0, ENGINE_PROPELLER = 1, PROPELLER = 2, NUT = 3, WRENCH = 4, NONE = 5 };
    static inline const engine::Vec3 ENGINE_MOUNT{-5.121132f, -3.542466f, 2.717998f};
    static inline const engine::Vec3 NUT_MOUNT{6.607275f, -2.7152f, -3.223396f};
    // Three turns, clockwise (the rotator counts clockwise down).
    static constexpr float TIGHTENING_TURN = -1080;
    static constexpr float TIGHT_ENOUGH = 0.98f;

    // Use targets by index: engine, engine with propeller, propeller, nut, wrench.
    std::vector<engine::Ref<Touchable>> targets;
    engine::Ref<engine::GameObject> engine;
    engine::Ref<engine::GameObject> propeller;
    engine::Ref<engine::GameObject> nut;
    engine::Ref<Rotator> wrench;
    engine::Vec3 wrenchStartPos{6.582f, -2.713299f, -3.216f};
    engine::Vec3 wrenchEndPos{6.526f, -2.713299f, -3.206f};
    engine::Vec3 boltStartPos{6.607275f, -2.7152f, -3.223396f};
    engine::Vec3 boltEndPos{6.5628f, -2.7152f, -3.2156f};
    bool isEnginePlaced = false;
    bool isPropellerPlaced = false;
    bool isNutPlaced = false;
    bool isWrenchPlaced = false;
    float progress = 0;

    void Init() override;
    void Open() override;
    void Close() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    // Mounting, also from the submarine's engine bay before this view was ever opened.
    void PutEngine();
    void PutEngineCombined();
    void PutPropeller();
    // Mounts what is missing and tightens the nut.
    void SkipPuzzle() override;
    // Enables exactly that target (NONE: none) when its mount is still empty.
    void Arm(int index);
    // The target a selected item arms, if any.
    std::optional<int> TargetFor(const std::string& item) const;
    bool wrenchKilled() const { return wrenchKilled_; }

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PropellerView"; }

private:
    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    void EngineArrived();
    void PutNut();
    void NutArrived();
    void MountWrench();
    void Tighten(float angle);
    void WinTest();
    void EnableTarget(int index, bool flag);
    bool NothingSelected() const;
    void Show(engine::GameObject* part, bool shown = true);
    void SyncSockets();

    SocketArming sockets_;
    bool subscribed_ = false;
    bool wrenchKilled_ = false;
};
