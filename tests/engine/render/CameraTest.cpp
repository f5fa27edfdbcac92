#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(CameraTest, WorldScreenRoundTripsAndRays) {
    Engine engine;
    Screen::SetSize(1280, 720);
    GameObject* go = GameObject::Create("cam");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    go->transform()->SetPosition({2, 5, -8});
    go->transform()->LookAt({0, 0, 0});
    ASSERT_EQ(Camera::main(), cam);

    // The look-at point lands in the middle of the screen, at its distance.
    const Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 640, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
    EXPECT_NEAR(centre.z, glm::length(Vec3(2, 5, -8)), 1e-4);

    for (const Vec3 p : {Vec3(1, 0, 0), Vec3(-3, 2, 4), Vec3(0.5f, -1, 2)}) {
        const Vec3 s = cam->WorldToScreenPoint(p);
        const Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::distance(back, p), 0, 1e-3) << s.x << "," << s.y;
        // A ray through the screen point passes through the world point.
        const Ray ray = cam->ScreenPointToRay(Vec2(s));
        const float t = glm::dot(p - ray.origin, ray.direction);
        EXPECT_NEAR(glm::distance(ray.GetPoint(t), p), 0, 1e-3);
    }
    // Up on screen is up in the world; right is right.
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, 360);
    EXPECT_GT(cam->WorldToScreenPoint(go->transform()->right()).x, 640);
}

TEST(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    Engine engine;
    auto* first = GameObject::Create("a")->AddComponent<Camera>();
    GameObject* tagged = GameObject::Create("b");
    tagged->tag = "MainCamera";
    auto* second = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), second);
    tagged->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
}

} // namespace
