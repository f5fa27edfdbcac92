/*
 * Gives each inventory test a running engine and two recordings: the inventory events as text and
 * the lines written to the log. SetUp swaps in its own resource roots and log sink and keeps the
 * old ones; TearDown puts them back. Input helpers feed one frame of finger data and then step the
 * engine once, so a gesture is a series of Finger calls ended by Lift. Time moves only through
 * Step and Wait, which makes the timings repeatable.
 */
#pragma once
// A HUD canvas at 1920x1080 holding the real inventory bar prefab, with helpers that press,
// move and release the finger through the engine's input path.

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryComponents.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/Slot.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct InventoryFixture : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::Engine engine;
    engine::Canvas* canvas = nullptr;
    Inventory* bar = nullptr;
    std::vector<std::string> events; // "Collect Coconut01"
    std::vector<std::string> logLines;
    engine::Log::Sink previousSink;
    std::vector<std::string> previousRoots;

    void SetUp() override {
        // The screen has the same size as the canvas's reference resolution below, so canvas units
        // and finger pixels agree.
        engine::Screen::SetSize(1920, 1080);
        previousRoots = engine::Resources::roots();
        engine::Resources::SetRoots({TM_SOURCE_DIR "/assets"});
        engine::RegisterEngineComponents();
        RegisterInventoryComponents(engine::ComponentRegistry::Global());
        engine::ConnectEngineServices(engine);
        // The event list is static, so it is emptied before Record is added; a handler left in it
        // would run here as well.
        EventManager::ResetForTests();
        EventManager::OnInventoryEvent.Add(&InventoryFixture::Record);
        recorder = &events;
        // The sink captures this fixture, so it must be replaced again before the fixture is
        // destroyed.
        previousSink = engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view line) { logLines.emplace_back(line); });
        engine::GameObject* root =
            engine::GameObject::Create("HUD", nullptr, std::make_unique<engine::RectTransform>());
        canvas = root->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {1920, 1080};
        engine::GameObject* made =
            engine::SceneLoader::Instantiate("ui/inventory/InventoryBar", root->transform());
        // A fatal assertion in SetUp also skips the test body, so tests may use bar without
        // checking it.
        ASSERT_NE(made, nullptr);
        bar = made->GetComponent<Inventory>();
        ASSERT_NE(bar, nullptr);
        bar->Init();
        Step();
    }
    void TearDown() override {
        // The engine must not be torn down with destroys still queued (it would run them on
        // objects its scenes have already freed).
        Step();
        // The pointer leads into this fixture's own events, so it is cleared before that vector
        // goes away.
        recorder = nullptr;
        engine::Log::SetSink(std::move(previousSink));
        engine::Resources::SetRoots(previousRoots);
        EventManager::ResetForTests();
    }

    // Record is static and has no fixture to write to; this points it at the current one. While it
    // is null, events are dropped.
    static inline std::vector<std::string>* recorder = nullptr;
    static void Record(EventManager::InventoryEventType type, InventoryItem* item) {
        // Indexed by the enum's number, so the names must stay in the enum's order. An event
        // without an item is written with "-", as in "Select -".
        static const char* names[] = {"Collect", "CollectComplete", "Select", "Deselect", "Combine", "Drop"};
        if (recorder)
            recorder->push_back(std::string(names[static_cast<int>(type)]) + " " + (item ? item->type : "-"));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(kFrame);
    }
    // Rounds to the nearest whole frame: 1.1 s is 66 frames and 0.45 s is 27. Without the added
    // half, a quotient of 65.999 would be cut to 65.
    void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Collects an item and lets its pick-up flight land.
    InventoryItem* CollectLanded(const std::string& type) {
        InventoryItem* item = bar->CollectItem(type, engine::Vec3(960, 540, 0), false, false);
        // The flight takes one second; the extra tenth makes sure that it has landed.
        Wait(1.1f);
        return item;
    }

    // The finger id is 0 in each call, so calls in a row read as one finger that moves, and the
    // first one after a Lift is a new press.
    void Finger(engine::Vec2 at) {
        engine::InputFrame frame;
        frame.fingers.push_back({0, at});
        engine.Service<engine::Input>().Feed(frame);
        Step();
    }
    // A frame without fingers is how a release reaches the input.
    void Lift() {
        engine.Service<engine::Input>().Feed(engine::InputFrame{});
        Step();
    }
    // Presses at from, moves to to in a few frames and releases there.
    void DragFinger(engine::Vec2 from, engine::Vec2 to) {
        Finger(from);
        // Six equal moves, so a 300 pixel drag goes 50 pixels a frame and the last move lands
        // exactly on to.
        for (int i = 1; i <= 6; ++i)
            Finger(from + (to - from) * (static_cast<float>(i) / 6.0f));
        Lift();
    }
    void Tap(engine::Vec2 at) {
        Finger(at);
        Lift();
    }

    // Drops z and uses the world position as screen pixels, which holds because of the matching
    // canvas and screen size.
    static engine::Vec2 ScreenOf(const InventoryItem* item) {
        return engine::Vec2(item->transform()->position());
    }
    static engine::Transform* DragImageOf(const InventoryItem* item) { return item->dragImage->transform(); }
    static float PictureScale(const InventoryItem* item) { return item->image->transform()->localScale().x; }

    static void ExpectAt(engine::Vec2 actual, engine::Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
};
