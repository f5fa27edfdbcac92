// Tiles, squares and cabinet blocks dragged in their plane: the untangle squares and hexagon
// tiles clamped to a box, the cabinet's blocks locked to the first axis moved along.
#include "game/puzzles/PlaneDrag.h"

#include "PuzzleFixture.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using engine::Vec3;

struct PlaneDragTest : PuzzleFixture {
    engine::Transform* board = nullptr;
    engine::Transform* piece = nullptr;
    void SetUp() override {
        PuzzleFixture::SetUp();
        engine::Screen::SetSize(800, 600);
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        // A board turned and moved, so parent space is not world space.
        board = engine::GameObject::Create("Board")->transform();
        board->SetPosition({1, 0, 2});
        board->SetLocalScale(Vec3(2));
        piece = engine::GameObject::Create("Piece", board)->transform();
        piece->SetLocalPosition({0, 0, 0});
    }
    // The finger on the screen point of a world position, for one frame.
    void FingerAt(Vec3 world) {
        engine::InputFrame frame;
        frame.fingers.push_back({0, engine::Vec2(engine::Camera::main()->WorldToScreenPoint(world))});
        engine.Service<engine::Input>().Feed(frame);
        engine.Step(DT);
    }
    void Drag(PlaneDrag& drag, Vec3 fromWorld, Vec3 toWorld, int frames = 20) {
        FingerAt(fromWorld);
        drag.Press(piece);
        for (int i = 1; i <= frames; ++i) {
            FingerAt(glm::mix(fromWorld, toWorld, static_cast<float>(i) / static_cast<float>(frames)));
            drag.Update(piece);
        }
    }
    void Settle(PlaneDrag& drag, int frames = 120) {
        for (int i = 0; i < frames; ++i) {
            Step();
            drag.Update(piece);
        }
    }
};

bool Near(Vec3 a, Vec3 b) {
    return glm::length(a - b) < 1e-3f;
}

TEST_F(PlaneDragTest, TheGrabbedPointFollowsTheFingerAtItsPressDepthInsideTheBox) {
    PlaneDrag drag({.clamp = true, .min = {-1, -1, 0}, .max = {0.5f, 1, 0}});
    // Grabbed a little right of its centre: that point stays under the finger.
    Drag(drag, {1.2f, 0, 2}, {1.6f, 0.8f, 2});
    EXPECT_TRUE(Near(drag.target, {0.2f, 0.4f, 0})) << drag.target.x << "," << drag.target.y;
    Drag(drag, {1.2f, 0, 2}, {9, -9, 2});
    EXPECT_TRUE(Near(drag.target, {0.5f, -1, 0})) << "clamped axis by axis";
    drag.Release();
    Settle(drag);
    EXPECT_TRUE(Near(piece->localPosition(), {0.5f, -1, 0})) << "eases home after the release";
}

TEST_F(PlaneDragTest, AnAxisLockedBlockKeepsTheAxisItFirstMovedAlong) {
    PlaneDrag drag({.lockToFirstAxis = true});
    // Under 0.1 local units (0.2 world) in both axes: the block holds still, easing included.
    piece->SetLocalPosition({0.05f, 0, 0});
    drag.target = {0.3f, 0, 0};
    Drag(drag, {1.1f, 0, 2}, {1.25f, 0.15f, 2}, 4);
    EXPECT_EQ(drag.axis(), std::nullopt);
    EXPECT_EQ(piece->localPosition(), Vec3(0.05f, 0, 0));
    // Then mostly up: vertical it is, and sideways moves after that are ignored.
    Drag(drag, {1.1f, 0, 2}, {1.3f, 1.1f, 2});
    ASSERT_EQ(drag.axis(), PlaneDrag::Axis::Y);
    for (int i = 0; i < 10; ++i) {
        FingerAt({3, 1.1f, 2});
        drag.Update(piece);
    }
    EXPECT_NEAR(drag.target.x, 0.05f, 1e-5f);
    EXPECT_NEAR(drag.target.y, 0.55f, 1e-3f);

    PlaneDrag boxedIn({.lockToFirstAxis = true});
    const float height = piece->localPosition().y;
    FingerAt({1.1f, 0, 2});
    boxedIn.Press(piece, PlaneDrag::Axis::X); // the puzzle knows it can only go sideways
    FingerAt({1.1f, 2, 2});
    boxedIn.Update(piece);
    EXPECT_NEAR(boxedIn.target.y, height, 1e-5f);
}

} // namespace
