#pragma once
// The real inventory bar on a HUD canvas, the hint store started from a fresh save folder, and a
// level built in code: a close-up view with one component of each hint kind, a skippable puzzle
// and the level's own components.  The level shows its hints through a recording display.

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "game/components/Character.h"
#include "game/components/InventoryReactor.h"
#include "game/components/Puzzle.h"
#include "game/components/Touchable.h"
#include "game/components/View.h"
#include "game/core/GameServices.h"
#include "game/core/SaveLoad.h"
#include "game/hints/Hints.h"
#include "game/world/Level.h"
#include "game/world/LevelHintDisplay.h"
#include "tests/game/inventory/InventoryFixture.h"

#include <filesystem>
#include <set>

// A component whose events the test sends itself.
class TestLever : public BaseComponent {
public:
    using BaseComponent::DispatchEvent;
    const char* typeName() const override { return "TestLever"; }
};

class TestPuzzle : public Puzzle {
public:
    int skips = 0;
    void SkipPuzzle() override {
        ++skips;
        isComplete = true;
    }
};

struct RecordingHintDisplay final : ILevelHintDisplay {
    engine::GameObject* arrowTarget = nullptr;
    bool arrowShown = false;
    std::set<std::string> pulsing;
    int helpShown = 0;
    int helpHidden = 0;
    std::vector<std::string> deselected;

    void ShowHintArrow(engine::GameObject* target) override {
        arrowTarget = target;
        arrowShown = target != nullptr;
    }
    void HideHintArrow() override {
        arrowTarget = nullptr;
        arrowShown = false;
    }
    void ShowHelpButton() override { ++helpShown; }
    void HideHelpButton() override { ++helpHidden; }
    void PulseItem(const std::string& itemId, bool flag) override {
        if (flag)
            pulsing.insert(itemId);
        else
            pulsing.erase(itemId);
    }
    void DeselectIfSelected(const std::string& itemId) override { deselected.push_back(itemId); }
};

struct HintsFixture : InventoryFixture {
    RecordingHintDisplay display;
    Level* level = nullptr;
    View* closeUp = nullptr;      // view 0
    TestPuzzle* puzzle = nullptr; // view 1
    TestLever* lever = nullptr;   // a level component (Touch)
    std::string dataDir;

    void SetUp() override {
        InventoryFixture::SetUp();
        dataDir = (std::filesystem::path(::testing::TempDir()) /
                   ("hints-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                      .string();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        SaveLoad::data.reset();
        Hints::Init();
        Services().hints.Set(&display, nullptr);
        BuildLevel();
    }
    void TearDown() override {
        ClearServices();
        SaveLoad::sources.hints = nullptr;
        InventoryFixture::TearDown();
    }

    template <class T> T* Add(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
    }
    Touchable* AddTouchable(const std::string& name, engine::GameObject* parent,
                            Touchable::TouchableType kind, const std::string& itemId = "") {
        auto* t = Add<Touchable>(name, parent);
        t->touchableType = kind;
        t->itemId = itemId;
        return t;
    }
    // The components of one close-up or of the level itself, one of each hint kind, in the
    // order reactor, use target, touch, character.
    std::vector<BaseComponent*> AddKinds(const std::string& prefix, engine::GameObject* parent,
                                         const std::string& useItem) {
        auto* reactor = Add<InventoryReactor>(prefix + "Reactor", parent);
        reactor->itemId = "HairStick04";
        auto* character = Add<Character>(prefix + "Guard", parent);
        character->itemToGive = "TelescopePart02";
        return {reactor,
                AddTouchable(prefix + "Keyhole", parent, Touchable::TouchableType::UseTarget, useItem),
                AddTouchable(prefix + "Lid", parent, Touchable::TouchableType::Removeable), character};
    }

    void BuildLevel() {
        engine::GameObject* root = engine::GameObject::Create("Level7");
        level = root->AddComponent<Level>();
        closeUp = Add<View>("CloseUp", root);
        closeUp->id = 0;
        puzzle = Add<TestPuzzle>("Puzzle", root);
        puzzle->id = 1;
        level->views = {closeUp, puzzle};
        for (BaseComponent* c : AddKinds("view", closeUp->gameObject(), "Engine03"))
            closeUp->components.push_back(c);
        // Never candidates in a view: a keyhole for an item not held, a button to a further view.
        closeUp->components.push_back(AddTouchable("viewKeyholeUnheld", closeUp->gameObject(),
                                                   Touchable::TouchableType::UseTarget, "Pliers04"));
        closeUp->components.push_back(
            AddTouchable("viewButton", closeUp->gameObject(), Touchable::TouchableType::OpenView));
        closeUp->components.push_back(
            AddTouchable("viewMemory", closeUp->gameObject(), Touchable::TouchableType::Collectable));
        // The level's own keyhole counts although its item is not held.
        for (BaseComponent* c : AddKinds("level", root, "Pliers04"))
            level->components.push_back(c);
        lever = Add<TestLever>("levelLever", root);
        level->components.push_back(lever);
        level->Init();
        Step();
    }

    void Hold(std::initializer_list<const char*> items) {
        for (const char* item : items)
            bar->CollectItem(item, engine::Vec3(960, 540, 0), false, false);
        Wait(1.1f);
    }

    // "name score" per candidate, best first.
    static std::vector<std::string> Ranking() {
        std::vector<std::string> lines;
        for (const Hint& h : Hints::availableHints)
            lines.push_back(h.name + " " + std::to_string(h.score));
        return lines;
    }
};
