/*
 * Runs particle systems and a line renderer inside a real Engine. Time moves only through
 * Engine::Step, so particle counts follow from the number of steps taken. CollectWorld then fills
 * a DrawList, which shows what the components hand over for drawing.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderCollector.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ParticleSystemTest, EmitsAtItsRateStopsAndClears) {
    Engine engine;
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    // Clearing before the settings change keeps particles made under the defaults out of the
    // counts.
    ps->Stop();
    ps->Clear();
    ps->rateOverTime = 30;
    ps->burst = 5;
    // Ten seconds outlasts the two simulated here, so no particle dies and the count is pure
    // emission.
    ps->startLifetime = {10, 10};
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 5);
    for (int i = 0; i < 60; ++i)
        engine.Step(1 / 60.f);
    // The burst of 5 plus one second at 30 per second gives 35.
    EXPECT_EQ(ps->particleCount(), 35);
    ps->Stop();
    for (int i = 0; i < 60; ++i)
        engine.Step(1 / 60.f);
    EXPECT_EQ(ps->particleCount(), 35) << "stopping ends emission, not the living particles";
    draw::DrawList list;
    CollectWorld(engine, list);
    ASSERT_EQ(list.particles.size(), 1u);
    EXPECT_EQ(list.particles[0].particles.size(), 35u);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystemTest, SameSeedSameParticles) {
    auto run = [] {
        Engine engine;
        auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->gravity = {0, -9.8f, 0};
        for (int i = 0; i < 90; ++i)
            engine.Step(1 / 60.f);
        draw::ParticleItem item;
        ps->ToDrawItem(item);
        return item.particles.empty() ? Vec3(0) : item.particles.back().position;
    };
    const Vec3 a = run(), b = run();
    EXPECT_EQ(a, b);
}

TEST(LineRendererTest, LocalPointsFollowTheObjectAndOffsetsWrap) {
    Engine engine;
    GameObject* go = GameObject::Create("line");
    go->transform()->SetPosition({1, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPosition(1, {0, 1, 0});
    // Wrapping keeps the fractional part: 2.25 becomes 0.25 and -0.25 becomes 0.75.
    line->SetTextureOffset({2.25f, -0.25f});
    EXPECT_NEAR(line->textureOffset.x, 0.25f, 1e-6);
    EXPECT_NEAR(line->textureOffset.y, 0.75f, 1e-6);
    draw::DrawList list;
    CollectWorld(engine, list);
    ASSERT_EQ(list.lines.size(), 1u);
    // Collected points are in world space: (0, 1, 0) plus the object's (1, 0, 0).
    EXPECT_EQ(list.lines[0].points[1], Vec3(1, 1, 0));
}

} // namespace
