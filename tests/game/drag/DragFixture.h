#pragma once
// A camera looking along +z at components standing at the origin, a listener that records what
// they report, a sound service that notes what it plays, and fingers fed through the real input
// path one frame at a time.

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "game/audio/Sounds.h"
#include "game/components/BaseComponent.h"
#include "game/components/IComponentEventReceiver.h"
#include "tests/engine/audio/TestSounds.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using EventType = BaseComponent::ComponentEventType;

class EventRecorder : public engine::Behaviour, public IComponentEventReceiver {
public:
    struct Entry {
        EventType type;
        ComponentEventValue value;
        float progress;
    };
    std::vector<Entry> events;

    void ReceiveComponentEvent(BaseComponent* component, EventType type,
                               const ComponentEventValue& value) override {
        events.push_back({type, value, component->progress});
    }
    int Count(EventType type) const {
        int n = 0;
        for (const Entry& e : events)
            n += e.type == type;
        return n;
    }
    std::vector<EventType> TypesOtherThanUpdate() const {
        std::vector<EventType> types;
        for (const Entry& e : events)
            if (e.type != EventType::Update)
                types.push_back(e.type);
        return types;
    }
    const char* typeName() const override { return "EventRecorder"; }
};

struct DragFixture : ::testing::Test {
    static constexpr float DT = 1.0f / 60.0f;
    engine::Engine engine;
    EventRecorder* recorder = nullptr;
    Sounds* sounds = nullptr;
    std::filesystem::path soundRoot;

    void SetUp() override {
        engine::Screen::SetSize(800, 600);
        engine::ConnectEngineServices(engine);
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        recorder = engine::GameObject::Create("Listener")->AddComponent<EventRecorder>();
        SetUpSounds();
    }
    void TearDown() override {
        Sounds::instance = nullptr;
        std::filesystem::remove_all(soundRoot);
    }

    // A silent clip for every sound the drag components play.
    void SetUpSounds() {
        soundRoot =
            std::filesystem::temp_directory_path() /
            ("tm-drag-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(soundRoot / "Sounds");
        for (const char* id : {"Woosh", "whooshFast", "ClickDistinct"})
            // Long enough that every play in a test takes a player of its own, so all can be read back.
            engine::testing::WriteFile(soundRoot / "Sounds" / (std::string(id) + ".wav"),
                                       engine::testing::SilentWav(5, 8000, 8));
        engine::Resources::SetRoots({soundRoot.string()});
        Sounds::muteSfx = false;
        sounds = engine::GameObject::Create("Sounds")->AddComponent<Sounds>();
        Sounds::instance = sounds;
    }
    // "Woosh@0.6" for each sound played so far.
    std::vector<std::string> PlayedSounds() const {
        std::vector<std::string> played;
        for (const auto& source : sounds->efxSources)
            if (source && source->clip()) {
                const std::string& name = source->clip()->name();
                const std::string id = name.substr(name.find_last_of('/') + 1);
                char volume[16];
                std::snprintf(volume, sizeof volume, "%.1f", static_cast<double>(source->volume()));
                played.push_back(id + "@" + volume);
            }
        return played;
    }

    // A component on its own object at position, with a box collider of size, telling the
    // recorder.  It starts on the next frame.
    template <class T>
    T* Make(const std::string& name, engine::Vec3 position, engine::Vec3 size = {1, 1, 1}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        T* component = go->AddComponent<T>();
        component->listeners.push_back(recorder->gameObject());
        return component;
    }

    static engine::Vec2 ScreenOf(engine::Vec3 world) {
        return engine::Vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(DT);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / DT + 0.5f)); }
    // One frame with the finger down at a point, or lifted.
    void Finger(std::optional<engine::Vec2> at) {
        engine::InputFrame frame;
        if (at)
            frame.fingers.push_back({0, *at});
        engine.Service<engine::Input>().Feed(frame);
        engine.Step(DT);
    }
    // Presses at from, moves to to in steps frames, and keeps the finger there (not lifted).
    void DragTo(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
        Finger(from);
        for (int i = 1; i <= steps; ++i)
            Finger(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    void Lift() { Finger(std::nullopt); }
};
