/*
 * Checks where a hint arrow lands on a 1920 by 1080 screen, for scene objects seen through a
 * turned camera and for UI elements that already stand in screen pixels. Show places the arrow at
 * once, engine steps keep it on its target until Hide, and Activate(false) parks it at
 * HIDDEN_POSITION. Places beyond the screen are pulled to its edge, and a target with a rectangle
 * also decides which side the arrow sits on and which way it points.
 */
#include "game/hints/HintArrow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

struct HintArrowTest : ::testing::Test {
    engine::Engine engine;
    engine::Transform* eye = nullptr;
    HintArrow* arrow = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::GameObject* cameraObject = engine::GameObject::Create("Eye");
        cameraObject->AddComponent<engine::Camera>();
        eye = cameraObject->transform();
        // Turned so that the camera's axes differ from the world's; mixing the two up would shift
        // the expected places.
        eye->SetEulerAngles({0, 30, 0});
        arrow = engine::GameObject::Create("Arrow")->AddComponent<HintArrow>();
    }
    // A scene point ahead of (or behind) the camera and off to its side.
    engine::GameObject* TargetAt(float ahead, float right, float up) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->transform()->SetPosition(eye->position() + eye->forward() * ahead + eye->right() * right +
                                         eye->rotation() * engine::Vec3(0, up, 0));
        return target;
    }
    engine::Vec2 ArrowAt() const { return engine::Vec2(arrow->transform()->position()); }
};

TEST_F(HintArrowTest, TargetsOffScreenOrBehindTheCameraSitOnTheEdgeTowardsThem) {
    struct Case {
        const char* what;
        float ahead, right, up;
        float x, y; // expected screen place; x < 0: anywhere left of the centre
    };
    // Dividing by a negative depth mirrors a point: 3 to the right at depth -5 would project left
    // of the centre. The arrow must still go to the right edge, the way the player has to turn.
    const Case cases[] = {
        {"ahead, centred", 5, 0, 0, 960, 540},
        {"ahead, far right", 5, 100, 0, 1920, 540},
        {"ahead, far below", 5, 0, -100, 960, 0},
        {"behind, to the right", -5, 3, 0, 1920, 540},
        {"behind, to the left and up", -5, -3, 3, -1, 1080},
    };
    for (const Case& c : cases) {
        // No engine step follows, so Show itself has to place the arrow, replacing the previous
        // case's target.
        arrow->Show(TargetAt(c.ahead, c.right, c.up), false);
        const engine::Vec2 at = ArrowAt();
        if (c.x >= 0)
            EXPECT_NEAR(at.x, c.x, 0.5f) << c.what;
        else
            EXPECT_LT(at.x, 960) << c.what;
        EXPECT_NEAR(at.y, c.y, 0.5f) << c.what;
    }
}

TEST_F(HintArrowTest, TheArrowFollowsItsTargetUntilHiddenAndLeavesTheScreenWhenDeactivated) {
    engine::GameObject* target = TargetAt(5, 0, 0);
    arrow->Show(target, false);
    target->transform()->SetPosition(target->transform()->position() + eye->right() * 100.0f);
    engine.Step(1 / 60.f);
    EXPECT_NEAR(ArrowAt().x, 1920, 0.5f);
    arrow->Hide();
    // The target returns to the middle of the view, where an arrow still following it would go to
    // x = 960.
    target->transform()->SetPosition(eye->position() + eye->forward() * 5.0f);
    engine.Step(1 / 60.f);
    EXPECT_NEAR(ArrowAt().x, 1920, 0.5f) << "a hidden arrow stays where it was";
    arrow->Activate(false);
    EXPECT_EQ(arrow->transform()->position(), HintArrow::HIDDEN_POSITION);
}

TEST_F(HintArrowTest, AUiTargetIsUsedAsItStandsWithinTheScreen) {
    engine::GameObject* slot = engine::GameObject::Create("Slot");
    // Already in pixels, so no camera is involved: x is clamped from 2500 to 1920 and y stays 300.
    slot->transform()->SetPosition({2500, 300, 0});
    arrow->Show(slot, true);
    EXPECT_EQ(ArrowAt(), engine::Vec2(1920, 300));
}

// The HUD's back button sits in the top-left corner: an arrow above it would be off screen.
TEST_F(HintArrowTest, AnArrowAtAUiElementStaysWhollyOnScreenPointingAtIt) {
    auto element = [](const char* name, engine::Vec2 pivot, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* go =
            engine::GameObject::Create(name, nullptr, std::make_unique<engine::RectTransform>());
        auto* r = static_cast<engine::RectTransform*>(go->transform());
        r->SetPivot(pivot);
        r->SetSizeDelta(size);
        // The position is that of the pivot, so the same numbers mean a different rectangle for a
        // different pivot.
        r->SetPosition(engine::Vec3(at, 0));
        return go;
    };
    // The pivot is the middle of the bottom edge, which is the arrow's point, so its position can
    // be compared with the tip directly and a half turn swings the body around it.
    engine::GameObject* own = element("UiArrow", {0.5f, 0}, {0, 0}, {96, 96});
    auto* uiArrow = own->AddComponent<HintArrow>();
    struct Case {
        const char* what;
        engine::Vec2 pivot, at;
        engine::Vec2 tip; // where the arrow's point goes
        bool fromBelow;
    };
    // The 116 pixel button hangs from its top-left corner, spanning x 40 to 156 and y 924 to 1040.
    // An arrow of 96 above it would reach 1136, past 1080, so it goes below with its tip at (98,
    // 924), turned to point up. The slot spans y 42 to 158, leaving room above, so the arrow
    // stands unturned on its top edge.
    const Case cases[] = {
        {"back button in the top-left corner", {0, 1}, {40, 1040}, {98, 924}, true},
        {"a slot low on the screen", {0.5f, 0.5f}, {960, 100}, {960, 158}, false},
    };
    for (const Case& c : cases) {
        uiArrow->Show(element("Button", c.pivot, c.at, {116, 116}), true);
        const engine::Rect drawn = static_cast<engine::RectTransform*>(own->transform())->worldRect();
        EXPECT_NEAR(own->transform()->position().x, c.tip.x, 0.5f) << c.what;
        EXPECT_NEAR(own->transform()->position().y, c.tip.y, 0.5f) << c.what;
        EXPECT_GE(drawn.x, -0.5f) << c.what;
        EXPECT_LE(drawn.max().y, 1080.5f) << c.what;
        EXPECT_GE(drawn.y, -0.5f) << c.what;
        EXPECT_NEAR(own->transform()->eulerAngles().z, c.fromBelow ? 180.0f : 0.0f, 0.5f) << c.what;
    }
}

} // namespace
