/*
 * Checks how long the screen fade takes to cover and uncover, which system events it fires and in
 * what order, and whether its tint is drawn. The fixture subscribes before the component is
 * initialised and keeps each event's type and number beside the engine time at which it arrived.
 * Frames are stepped by hand at 60 a second, so times are compared with a tolerance of two or
 * three frames.
 */
#include "game/core/Flash.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderCollector.h"
#include "game/core/EventManager.h"

#include <gtest/gtest.h>

namespace {

using Sys = EventManager::SystemEventType;

struct FlashTest : ::testing::Test {
    engine::Engine engine;
    Flash* flash = nullptr;
    std::vector<std::pair<Sys, int>> events;
    std::vector<double> times;

    void SetUp() override {
        EventManager::ResetForTests();
        EventManager::OnSystemEvent.Add(this, &FlashTest::OnEvent);
        flash = engine::GameObject::Create("Flash")->AddComponent<Flash>();
        flash->Init();
    }
    // The handler list is static and holds a pointer to this fixture, so it must not outlive the
    // test.
    void TearDown() override { EventManager::ResetForTests(); }
    void OnEvent(Sys type, EventPayload data) {
        events.emplace_back(type, data.AsInt());
        times.push_back(engine.time().time);
    }
    void Run(double seconds) {
        // Adding a half rounds to the nearest frame: 1.25 s gives 75.5, cut to 75 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.Step(1 / 60.f);
    }
    size_t drawnTints() {
        engine::draw::DrawList list;
        engine::CollectOverlays(engine, list);
        return list.ui.size();
    }
};

TEST_F(FlashTest, CoverThenUncoverWithTheAdditionOnBothHalves) {
    EXPECT_EQ(drawnTints(), 0u) << "nothing is drawn with no fade running";
    flash->StartFlash(Flash::FlashType::Intro, 1);
    Run(1.25);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_pair(Sys::StartFlash, 6));
    EXPECT_EQ(events[1], std::make_pair(Sys::FlashIn, 6));
    // A fade-in of 0.2 s plus the addition of 1 s.
    EXPECT_NEAR(times[1], 1.2, 1.0 / 30);
    EXPECT_EQ(drawnTints(), 1u);
    flash->FlashOut(0.2f);
    Run(2.3);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], std::make_pair(Sys::FlashOut, 6));
    // After the cover at 1.2 s, 0.05 s of the first run is left; then come the 0.2 s delay and a
    // fade-out of 1 s plus the addition of 1.
    EXPECT_NEAR(times[2] - times[1], 0.05 + 0.2 + 2.0, 1.0 / 20);
    EXPECT_FALSE(flash->active);
    EXPECT_EQ(drawnTints(), 0u);
}

TEST_F(FlashTest, AFadeStartedUnderTheCoverIsInAtOnceBeforeItsOwnStartEvent) {
    flash->StartFlash(Flash::FlashType::Outro, 2);
    Run(2.3);
    events.clear();
    flash->StartFlash(Flash::FlashType::GameToLevelSelect, 0);
    // No frame has run since the call, so both events were fired inside StartFlash.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_pair(Sys::FlashIn, 5));
    EXPECT_EQ(events[1], std::make_pair(Sys::StartFlash, 5));
    flash->FlashOut(0);
    Run(1.05); // the latest addition (0) sets the fade-out: 1.0 s
    EXPECT_FALSE(flash->active);
}

TEST_F(FlashTest, ANewFadeCancelsAPendingUncover) {
    flash->StartFlash(Flash::FlashType::Reload, 0);
    Run(0.25);
    flash->FlashOut(0.2f);
    flash->StartFlash(Flash::FlashType::LoadChapter, 0); // the cover is on: in at once
    // The old uncover would have been over after 0.2 + 1.0 = 1.2 s, so 1.5 s is enough to expose
    // it.
    Run(1.5);
    EXPECT_TRUE(flash->active) << "only the new fade's own FlashOut uncovers the screen";
    EXPECT_FLOAT_EQ(flash->flashValue, 1);
}

} // namespace
