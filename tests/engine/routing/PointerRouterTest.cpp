/*
 * Feeds made-up finger input through the engine and compares the callbacks that reach objects with
 * an expected list. The fixture sets up the screen, a main camera and a UI handler, Box places a
 * clickable object, and Finger plays one frame of input. Recorder components append to one shared
 * log, so the tests check the order of calls as well as their presence.
 */
#include "engine/routing/PointerRouter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Recorder : public Behaviour {
public:
    // Borrowed from the fixture; Box sets it right after adding the component, before a frame can
    // deliver an event.
    std::vector<std::string>* log;
    std::string tag;
    // When false, the object declines pointer events and logs collider callbacks only.
    bool target = false;
    void OnColliderDown() override { log->push_back(tag + " down"); }
    void OnColliderUp() override { log->push_back(tag + " up"); }
    void OnColliderClick() override { log->push_back(tag + " click"); }
    bool receivesPointerEvents() const override { return target; }
    void OnPointerDown(const PointerEventData& d) override {
        log->push_back(tag + " pdown" + (d.hasWorldPosition ? " world" : ""));
    }
    void OnPointerClick(const PointerEventData&) override { log->push_back(tag + " pclick"); }
};

struct PointerRouterTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    // The handler reads this through the captured fixture at each call, so a test can flip it
    // between frames.
    bool uiUnderPointer = false;

    void SetUp() override {
        Screen::SetSize(800, 600);
        GameObject* cam = GameObject::Create("cam");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        engine.Service<PointerRouter>().SetUiHandler(
            [this](bool, bool, bool, Vec2) { return uiUnderPointer; });
    }
    GameObject* Box(const std::string& tag, Vec3 at, bool target = false) {
        GameObject* go = GameObject::Create(tag);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>();
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        r->tag = tag;
        r->target = target;
        return go;
    }
    // One frame of input: a position presses or moves finger 0, and nullopt feeds a frame with no
    // fingers, which is a release.
    void Finger(std::optional<Vec2> at) {
        InputFrame f;
        if (at)
            f.fingers.push_back({0, *at});
        engine.Service<Input>().Feed(f);
        engine.Step(1 / 60.f);
    }
};

TEST_F(PointerRouterTest, ReleaseGoesToThePressedColliderAndClicksOnlyOverIt) {
    Box("a", {0, 0, 0});
    // The middle of the 800x600 screen, where the camera at z = -10 sees the origin.
    Finger(Vec2(400, 300));
    Finger(Vec2(790, 590)); // dragged off the box
    Finger(std::nullopt);
    Finger(Vec2(400, 300));
    Finger(std::nullopt);
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a up", "a down", "a up", "a click"}));
}

TEST_F(PointerRouterTest, DisabledColliderGetsNothing) {
    GameObject* a = Box("a", {0, 0, 0});
    a->GetComponent<BoxCollider>()->SetEnabled(false);
    Finger(Vec2(400, 300));
    Finger(std::nullopt);
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerRouterTest, UiBlocksEventTargetsButNotColliderPresses) {
    Box("floor", {0, 0, 0}, /*target=*/true);
    uiUnderPointer = true;
    Finger(Vec2(400, 300));
    Finger(std::nullopt);
    uiUnderPointer = false;
    Finger(Vec2(400, 300));
    Finger(std::nullopt);
    // The first press, with UI under the pointer, logs only collider callbacks; the second adds
    // pdown and pclick, each after its collider counterpart.
    EXPECT_EQ(log,
              (std::vector<std::string>{"floor down", "floor up", "floor click", "floor down",
                                        "floor pdown world", "floor up", "floor click", "floor pclick"}));
}

} // namespace
