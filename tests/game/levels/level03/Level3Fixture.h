#pragma once
// Level 3 on its own: its views at their ids (8 the departure), hotspots 0 to 8, the cage's bolt,
// the chest's lid, the submarine with its hatch and the nut, the water, and the pick-ups and
// targets the script names.

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/nav/scene/NavMeshAgent.h"
#include "game/components/Rotator.h"
#include "game/components/SceneServices.h"
#include "game/components/Slider.h"
#include "game/levels/level03/CageView.h"
#include "game/levels/level03/ChestLockView.h"
#include "game/levels/level03/ChestView.h"
#include "game/levels/level03/Level3.h"
#include "game/levels/level03/PropellerView.h"
#include "game/levels/level03/ShellView.h"
#include "game/levels/level03/SubmarineView.h"
#include "game/levels/level03/VaseView.h"
#include "tests/game/levels/LevelFixture.h"

#include <set>

// A bar that holds what the test puts in it; the selected item is the one events carry.
struct HeldItems : IItemInventory {
    std::set<std::string> held;
    std::string selected = "none";
    void CollectItem(const std::string& id, const engine::Vec3&, bool, bool) override { held.insert(id); }
    std::string GetSelectedItemType() const override { return selected; }
    void RemoveItemOfType(const std::string& id) override { held.erase(id); }
    int GetSlotPositionOfType(const std::string& id) const override { return held.count(id) ? 0 : -1; }
    std::string ItemIdOf(const InventoryItem*) const override { return selected; }
    // The player picks the item up in the bar, or lets go of it.
    void Select(const std::string& id) {
        selected = id;
        EventManager::FireInventoryEvent(EventManager::InventoryEventType::Select, nullptr);
    }
    void Deselect() {
        selected = "none";
        EventManager::FireInventoryEvent(EventManager::InventoryEventType::Deselect, nullptr);
    }
};

struct Level3Fixture : LevelFixture<Level3> {
    HeldItems items;
    FakeCamera* camera = nullptr;
    engine::GameObject* player = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    CageView* cage = nullptr;
    SubmarineView* bay = nullptr;
    ChestLockView* chestLock = nullptr;
    ShellView* shell = nullptr;
    VaseView* vases = nullptr;
    PropellerView* stern = nullptr;
    View* departure = nullptr;
    FakeHud* hud = nullptr;
    std::vector<Touchable*> sternTargets;
    Rotator* wrench = nullptr;
    engine::Ref<Rotator> wrenchLeft; // reads empty once the stern has taken the wrench away

    void SetUp() override {
        MakeLevel("Level3", 3, Level3::EXIT);
        Services().inventory.Set(&items, nullptr);
        camera = Child(root, "Camera")->AddComponent<FakeCamera>();
        level->gameCamera = camera->gameObject();
        player = engine::GameObject::Create("Player");
        agent = player->AddComponent<engine::NavMeshAgent>();
        player->AddComponent<FakeMovement>();
        level->player = player;
        cage = AddView<CageView>("CageView");
        bay = AddView<SubmarineView>("SubmarineView");
        chestLock = AddView<ChestLockView>("ChestLockView");
        AddView<ChestView>("ChestView");
        shell = AddView<ShellView>("ShellView");
        vases = AddView<VaseView>("VaseView");
        stern = AddView<PropellerView>("PropellerView");
        AddView<View>("EngineView");
        departure = AddView<View>("Departure");
        departure->isCutScene = true;
        departure->duration = 3;
        level->water = Child(root, "Water");
        level->helmet = Child(player, "Helmet");
        level->helmet->SetActive(false);
        level->cageDoor = Child(root, "CageDoor");
        level->chestLid = Child(root, "ChestLid");
        level->submarine = Child(root, "Submarine")->AddComponent<engine::Animator>();
        level->submarine->SetEnabled(false);
        level->submarineHatch = Child(level->submarine->gameObject(), "Hatch");
        level->bolt = Child(root, "MountedNut");
        level->cageSlider = Child(root, "Bolt")->AddComponent<Slider>();
        for (int i = 0; i < 5; ++i) {
            static const char* ids[] = {PropellerView::ENGINE_TARGET, PropellerView::ENGINE_PROPELLER_TARGET,
                                        PropellerView::PROPELLER_TARGET, PropellerView::NUT_TARGET,
                                        PropellerView::WRENCH_TARGET};
            Touchable* target =
                AddTouchable(ids[i], Touchable::TouchableType::UseTarget, stern->gameObject());
            target->destroyAfterAction = false;
            sternTargets.push_back(target);
            stern->targets.push_back(target);
        }
        stern->engine = Child(root, "Engine");
        stern->propeller = Child(root, "Propeller");
        stern->nut = Child(root, "Nut");
        wrench = Child(root, "Wrench")->AddComponent<Rotator>();
        wrench->componentId = PropellerView::WRENCH_ID;
        wrench->listeners.push_back(stern->gameObject());
        stern->wrench = wrench;
        wrenchLeft = wrench;
        bay->propellerView = stern;
        hud = Child(root, "Hud")->AddComponent<FakeHud>();
        Services().hud.Set(hud);
    }

    // The component reports its action to a view, as a tap or a drop would end.
    template <class Receiver> static void Act(Receiver* receiver, BaseComponent* component) {
        receiver->ReceiveComponentEvent(component, BaseComponent::ComponentEventType::Action,
                                        std::monostate{});
    }
    using LevelFixture::Act;

    std::vector<bool> ArmedTargets() const {
        std::vector<bool> armed;
        for (Touchable* t : sternTargets)
            armed.push_back(t->isEnabled);
        return armed;
    }
    // The wrench turned to angle (the rotator eases there and reports each frame).
    // Nothing to turn once the finished stern has taken the wrench away.
    void TurnWrench(float angle) {
        if (Rotator* held = wrenchLeft.get())
            held->targetAngle = angle;
        Run(2);
    }
};
