#pragma once

// A small headless level for the scene component tests: a main camera looking along +z at the
// origin, a current Level, the HUD behind the Game controller (its help-button reset is how hint
// tracking shows up), and doubles of the inventory, the HUD feedback and the gesture recogniser.
// Everything that happens is written into one trace, in order.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/routing/PointerRouter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/components/BaseComponent.h"
#include "game/components/IComponentEventReceiver.h"
#include "game/components/SceneServices.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/world/ILevelHud.h"
#include "game/world/Level.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace fixture {

using Trace = std::vector<std::string>;

// The enum value is used directly as the index, so the names have to stay in the order of
// ComponentEventType, and a new enumerator needs its entry here before a test traces it.
inline const char* EventName(BaseComponent::ComponentEventType evt) {
    static const char* names[] = {"Start", "Stop", "Update", "Snap", "Action", "Enter", "Exit", "Give"};
    return names[static_cast<int>(evt)];
}

// Strings are quoted so that an empty one shows as '' and can be told from a value that is neither
// a string nor a float, which gives no text at all. Floats lose their fraction: 2.9 is written as
// 2.
inline std::string ValueText(const ComponentEventValue& value) {
    if (auto* s = std::get_if<std::string>(&value))
        return "'" + *s + "'";
    if (auto* f = std::get_if<float>(&value))
        return std::to_string(static_cast<int>(*f));
    return "";
}

// Writes "<tag> <Event> <componentId> <value>" for every event it receives.
class Receiver : public engine::Behaviour, public IComponentEventReceiver {
public:
    Trace* trace = nullptr;
    std::string tag = "receiver";
    // Optional hook that runs after the trace line is written, so whatever it appends follows the
    // event it belongs to.
    std::function<void(BaseComponent*, BaseComponent::ComponentEventType)> onEvent;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override {
        // With a value that has no text the line still ends in the separating space, which an
        // expected trace has to include.
        trace->push_back(tag + " " + EventName(evt) + " " + component->componentId + " " + ValueText(value));
        if (onEvent)
            onEvent(component, evt);
    }
};

// The HUD: only the help-button reset that hint tracking does is recorded.
class Hud : public engine::Behaviour, public ILevelHud {
public:
    Trace* trace = nullptr;
    void Init() override {}
    void Show(bool) override {}
    void Hide(bool) override {}
    void SetOverlay(int) override {}
    void Clear() override {}
    void ShowBackButton() override {}
    void HideBackButton() override {}
    bool IsBackButtonShown() const override { return false; }
    void HideMessage() override {}
    void ShowHelpButton() override {}
    void ResetHelpButton() override { trace->push_back("hint tracking"); }
    void SetHelpCueRunning(bool) override {}
    void ShowSkipButton(bool) override {}
    void ShowIntro(const std::string&, bool, float) override {}
    void OptionsClicked() override {}
    void ShowTestHint() override {}
    void CompleteCollection(engine::GameObject*) override {}
};

// Keeps a count per item id, but the selection is independent of it: a test sets selected by hand,
// and removing an item leaves it unchanged.
class Inventory : public IItemInventory {
public:
    Trace* trace = nullptr;
    std::string selected = "none";
    std::map<std::string, int> counts;

    void CollectItem(const std::string& itemId, const engine::Vec3&, bool instant, bool combine) override {
        // The flags add a word only when they are true, so a plain pickup reads "collect
        // Coconut01".
        trace->push_back("collect " + itemId + (instant ? " instant" : "") + (combine ? " combine" : ""));
        ++counts[itemId];
    }
    std::string GetSelectedItemType() const override { return selected; }
    void RemoveItemOfType(const std::string& itemId) override {
        trace->push_back("remove all " + itemId);
        // The whole entry goes, whatever its count, so GetSlotPositionOfType then answers -1 for
        // this id.
        counts.erase(itemId);
    }
    int GetSlotPositionOfType(const std::string& itemId) const override {
        // Being in the map decides, not the number stored, and any held item reports slot 0.
        return counts.count(itemId) ? 0 : -1;
    }
    // The pointer must be the address of a live std::string, as the cast can't check it. Null
    // gives an empty id.
    std::string ItemIdOf(const InventoryItem* item) const override {
        // Tests pass item ids as the event's item: see ItemEvent.
        return item ? *reinterpret_cast<const std::string*>(item) : "";
    }
};

class HudFeedback : public IHudFeedback {
public:
    Trace* trace = nullptr;
    void CollectMemory(int memoryId, const engine::Vec3&) override {
        trace->push_back("memory " + std::to_string(memoryId));
    }
    void DisplayMessage(const std::string& text, float, const engine::GameObject*) override {
        trace->push_back("say " + text);
    }
    engine::Vec3 WorldToCanvasPosition(const engine::Vec3& world) const override { return world; }
};

class Gestures : public IGestureState {
public:
    bool active = false;
    bool IsGestureActive() const override { return active; }
    void Enable(bool) override {}
};

class SceneFixture : public ::testing::Test {
public:
    // Declared first, so it is built before the trace and the doubles and destroyed after them.
    engine::Engine engine;
    Trace trace;
    Inventory inventory;
    HudFeedback hudFeedback;
    Gestures gestures;
    Level* level = nullptr;

    void SetUp() override {
        EventManager::ResetForTests();
        engine::Screen::SetSize(800, 600);
        engine::GameObject* cam = engine::GameObject::Create("MainCamera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        engine.Service<engine::PointerRouter>();

        engine::GameObject* hudObject = engine::GameObject::Create("LevelUI");
        Hud* hud = hudObject->AddComponent<Hud>();
        hud->trace = &trace;
        Services().hud.Set(hud);

        level = engine::GameObject::Create("Level")->AddComponent<Level>();
        Level::instance = level;

        inventory.trace = &trace;
        hudFeedback.trace = &trace;
        Services().inventory.Set(&inventory, nullptr);
        Services().hudFeedback.Set(&hudFeedback, nullptr);
        Services().gestures.Set(&gestures, nullptr);
    }
    void TearDown() override {
        ClearServices();
        EventManager::ResetForTests();
    }

    // An object at a world position with a box collider and a component of type T.
    template <class T> T* Make(const std::string& name, engine::Vec3 at = {0, 0, 0}) {
        // No test sets componentId, yet the expected traces show the object name in its place, so
        // changing a name given here changes the trace lines.
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        return go->AddComponent<T>();
    }
    Receiver* MakeReceiver(const std::string& tag) {
        auto* r = engine::GameObject::Create(tag)->AddComponent<Receiver>();
        r->trace = &trace;
        r->tag = tag;
        return r;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(1 / 60.f);
    }
    // Adding 0.5 rounds to the nearest frame, because a product such as 0.7f * 60 may come out
    // just under the whole number and would lose a frame. 0.25 s gives 15 frames and 0.7 s gives
    // 42.
    void Seconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }
    // Pointer down over the screen centre (the origin) for one frame, then up.
    void Press() { Finger(engine::Vec2(400, 300)); }
    // An input frame without fingers is what counts as lifting the finger.
    void Release() { Finger(std::nullopt); }
    void Tap() {
        Press();
        Release();
    }
    // Each call feeds one input frame and runs one engine frame on it, so a Tap takes two frames
    // of game time. Tests that measure durations have to count them.
    void Finger(std::optional<engine::Vec2> at) {
        engine::InputFrame f;
        if (at)
            f.fingers.push_back({0, *at});
        engine.Service<engine::Input>().Feed(f);
        Step();
    }
    // A UI panel over the whole screen; disable it to uncover the scene.
    engine::Image* CoverScreenWithUi() {
        engine::GameObject* canvas =
            engine::GameObject::Create("Hud", nullptr, std::make_unique<engine::RectTransform>());
        canvas->AddComponent<engine::Canvas>()->referenceResolution = {800, 600};
        engine::GameObject* panel = engine::GameObject::Create("Panel", canvas->transform(),
                                                               std::make_unique<engine::RectTransform>());
        auto* rect = static_cast<engine::RectTransform*>(panel->transform());
        // Anchors at opposite corners with no extra size stretch the panel over the whole canvas.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        auto* image = panel->AddComponent<engine::Image>();
        engine.Service<engine::EventSystem>();
        // Refreshed after the canvas is complete, so that the next tap already meets the panel.
        engine.Service<engine::CanvasRegistry>().Refresh();
        return image;
    }
    // Fires an Inventory-channel event about an item id (the inventory double reads it back).
    void ItemEvent(EventManager::InventoryEventType type, const std::string& itemId) {
        // What travels as an item is the address of the caller's string, which may be a temporary.
        // A handler may use it only during the call, and only through ItemIdOf.
        EventManager::FireInventoryEvent(type,
                                         reinterpret_cast<InventoryItem*>(const_cast<std::string*>(&itemId)));
    }
};

} // namespace fixture
