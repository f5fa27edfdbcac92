#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "game/platform/AnalyticsManager.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "tests/engine/platform/PlantedFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

struct BridgeTest : ::testing::Test {
    std::vector<std::string> log;
    engine::Log::Sink previous;
    void SetUp() override {
        SendMsgAndroidUtil::ResetForTests();
        previous =
            engine::Log::SetSink([this](engine::Log::Level, std::string_view l) { log.emplace_back(l); });
    }
    void TearDown() override {
        engine::Log::SetSink(previous);
        engine::JavaBridge::SetFactory(nullptr);
        SendMsgAndroidUtil::ResetForTests();
    }
};

TEST_F(BridgeTest, DesktopCompanionLogsTheWireStringsAndGrantsOneRewardPerRequest) {
    engine::JavaBridge::SetFactory(engine::JavaBridge::DesktopFactory(0.5f));
    engine::Engine engine;
    engine::GameObject::Create("Bridge")->AddComponent<SendMsgAndroidUtil>();
    SendMsgAndroidUtil* bridge = SendMsgAndroidUtil::Instance();
    ASSERT_NE(bridge, nullptr);
    bridge->ClickOpenUIBtn("SelectLevel", true);
    int granted = 0;
    bridge->ClickWatchAdBtn("AddHint", [&] { ++granted; });
    bridge->ClickWatchAdBtn("AddHint", [&] { granted += 100; }); // the first callback is kept
    EXPECT_EQ(log,
              (std::vector<std::string>{"bridge: invoke(OpenSelectLevel)", "bridge: invoke(RewardAddHint)",
                                        "bridge: invoke(RewardAddHint)"}));
    for (int i = 0; i < 40; ++i)
        engine.Step(1 / 60.f);
    EXPECT_EQ(granted, 1) << "two grants arrive for two requests, but only one reward was pending";
    bridge->OnPlatformMessage("RewardGranted:RewardAddHint"); // nothing pending any more
    EXPECT_EQ(granted, 1);
}

TEST_F(BridgeTest, WithoutACompanionEverythingIsDroppedAfterOneLogLine) {
    engine::Engine engine;
    engine::GameObject::Create("Bridge")->AddComponent<SendMsgAndroidUtil>();
    SendMsgAndroidUtil* bridge = SendMsgAndroidUtil::Instance();
    int granted = 0;
    bridge->ClickOpenUIBtn("Play", true);
    bridge->ClickWatchAdBtn("AddHint", [&] { ++granted; });
    bridge->OnPlatformMessage("RewardGranted:RewardAddHint");
    bridge->ClickWatchAdBtn("", [&] { ++granted; });
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"JavaObject异常", "广告类型为空!"}));
}

TEST(AnalyticsTest, EventsCarryTheVersionAndLandInTheSink) {
    const auto path = std::filesystem::temp_directory_path() / "tm-analytics-test.jsonl";
    std::filesystem::remove(path);
    AnalyticsManager::Init(path.string());
    AnalyticsManager::TrackCustomEvent(std::string(AnalyticsManager::LEVEL_START) + std::to_string(7));
    AnalyticsManager::TrackCustomEvent(std::string(AnalyticsManager::COMBINE_ITEMS) +
                                       "Corkscrew01_Coconut01");
    std::ifstream in(path);
    std::string a, b;
    std::getline(in, a);
    std::getline(in, b);
    EXPECT_EQ(a, R"({"event":"LevelStart_7","version":4})");
    EXPECT_EQ(b, R"({"event":"CombineItems_Corkscrew01_Coconut01","version":4})");
    AnalyticsManager::Init("/nonexistent-folder/x.jsonl"); // failures are swallowed
    AnalyticsManager::TrackCustomEvent("LevelComplete_7");
    EXPECT_EQ(AnalyticsManager::lastEvent(), "LevelComplete_7");
    std::filesystem::remove(path);
}

TEST(AnalyticsTest, ALinkOrPipeInPlaceOfTheLogIsNeitherFollowedNorWaitedFor) {
    using namespace std::chrono_literals;
    const auto folder = std::filesystem::temp_directory_path() / ("tm-analytics-" + std::to_string(getpid()));
    const planted::Outside outside(folder);
    const auto sink = folder / "data" / "analytics.jsonl";
    for (const planted::Case& c : planted::kAll) {
        planted::Plant(c.kind, sink, outside);
        AnalyticsManager::Init(sink.string());
        EXPECT_TRUE(planted::FinishesWithin(2s,
                                            [] {
                                                engine::Log::SetSink(
                                                    [](engine::Log::Level, std::string_view) {});
                                                AnalyticsManager::TrackCustomEvent("LevelStart_7");
                                                AnalyticsManager::TrackCustomEvent("LevelStart_8");
                                            }))
            << c.name << ": the game hung";
        EXPECT_TRUE(planted::StillThere(c.kind, sink)) << c.name;
        EXPECT_TRUE(outside.unchanged()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder / "created-through-a-link")) << c.name;
        std::filesystem::remove_all(sink);
    }
    AnalyticsManager::Init("");
    std::filesystem::remove_all(folder);
}

} // namespace
