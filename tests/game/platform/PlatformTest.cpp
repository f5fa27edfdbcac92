/*
 * Drives the game's bridge component and its analytics writer from the outside and compares the
 * exact strings they produce. The bridge tests install a companion factory, create the component
 * on a game object, press its buttons and read either the captured log or a recorded call list.
 * The analytics tests point the manager at a path with Init, track events, and then read back the
 * file or lastEvent. Log sink, companion factory, bridge state and analytics path are all
 * process-wide, so whatever a test sets stays in force until something sets it again.
 */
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

// Collects log lines in a list, so a test can compare the whole output in order, and puts the
// shared state back afterwards. The engine is created in each test body rather than here, so it is
// already gone when TearDown runs.
struct BridgeTest : ::testing::Test {
    std::vector<std::string> log;
    engine::Log::Sink previous;
    void SetUp() override {
        // Cleared on both sides of a test: here against state left by code outside this fixture,
        // and in TearDown so that later tests start without a pending reward or an old instance.
        SendMsgAndroidUtil::ResetForTests();
        // SetSink hands back the sink it replaces. The new one captures this fixture, so it has to
        // be taken out again before the fixture is destroyed.
        previous =
            engine::Log::SetSink([this](engine::Log::Level, std::string_view l) { log.emplace_back(l); });
    }
    void TearDown() override {
        engine::Log::SetSink(previous);
        // One test installs a factory that refers to its own local list, and another counts on
        // there being no companion at all. Both need the factory dropped here.
        engine::JavaBridge::SetFactory(nullptr);
        SendMsgAndroidUtil::ResetForTests();
    }
};

// Follows two ad requests for the same reward through to their grants. The messages are built from
// a prefix and the argument: "Open" + "SelectLevel" and "Reward" + "AddHint".
TEST_F(BridgeTest, DesktopCompanionLogsTheWireStringsAndGrantsOneRewardPerRequest) {
    engine::JavaBridge::SetFactory(engine::JavaBridge::DesktopFactory(0.5f));
    engine::Engine engine;
    engine::GameObject::Create("Bridge")->AddComponent<SendMsgAndroidUtil>();
    SendMsgAndroidUtil* bridge = SendMsgAndroidUtil::Instance();
    ASSERT_NE(bridge, nullptr);
    bridge->ClickOpenUIBtn("SelectLevel", true);
    int granted = 0;
    bridge->ClickWatchAdBtn("AddHint", [&] { ++granted; });
    // The odd amount tells the outcomes apart: 1 means the first callback ran once, 2 that it ran
    // twice, 100 that the second replaced it, and 101 that both ran.
    bridge->ClickWatchAdBtn("AddHint", [&] { granted += 100; }); // the first callback is kept
    // Compared before any frame is stepped, so the list holds just the outgoing requests. The
    // second ad request is still sent although a reward is already pending.
    EXPECT_EQ(log,
              (std::vector<std::string>{"bridge: invoke(OpenSelectLevel)", "bridge: invoke(RewardAddHint)",
                                        "bridge: invoke(RewardAddHint)"}));
    // 40 frames of 1/60 s make about 0.67 s of game time, more than the 0.5 handed to the desktop
    // factory.
    for (int i = 0; i < 40; ++i)
        engine.Step(1 / 60.f);
    EXPECT_EQ(granted, 1) << "two grants arrive for two requests, but only one reward was pending";
    // A grant names the request it answers: "RewardGranted:" followed by the message that was
    // sent. The earlier grant used up the callback, so the count must stay at 1.
    bridge->OnPlatformMessage("RewardGranted:RewardAddHint"); // nothing pending any more
    EXPECT_EQ(granted, 1);
}

// No factory is installed, so there is nobody to send to. The calls must neither crash nor pay
// out, and the missing companion is reported once instead of at each call.
TEST_F(BridgeTest, WithoutACompanionEverythingIsDroppedAfterOneLogLine) {
    engine::Engine engine;
    engine::GameObject::Create("Bridge")->AddComponent<SendMsgAndroidUtil>();
    SendMsgAndroidUtil* bridge = SendMsgAndroidUtil::Instance();
    int granted = 0;
    bridge->ClickOpenUIBtn("Play", true);
    bridge->ClickWatchAdBtn("AddHint", [&] { ++granted; });
    // The request before this one could not be delivered, so it must not leave a reward waiting. A
    // grant that turns up anyway finds nothing to pay.
    bridge->OnPlatformMessage("RewardGranted:RewardAddHint");
    bridge->ClickWatchAdBtn("", [&] { ++granted; });
    EXPECT_EQ(granted, 0);
    // Comparing the full list also proves that the second request and the grant added no lines of
    // their own.
    EXPECT_EQ(log, (std::vector<std::string>{"JavaObject异常", "广告类型为空!"}));
}

// The companion side: every call the game makes, as "method(argument)".
class RecordingCompanion : public engine::JavaObject {
public:
    // Keeps a reference to the caller's list, which therefore has to outlive the companion.
    explicit RecordingCompanion(std::vector<std::string>& calls) : calls_(calls) {}
    void Call(const std::string& method, const std::string& argument) override {
        calls_.push_back(method + "(" + argument + ")");
    }

private:
    // A reference and not a copy: the test empties its own list between operations and expects the
    // next calls to land in that same list.
    std::vector<std::string>& calls_;
};

// Runs a table of operations against a recording companion and checks name, order and message of
// each against FIXED_MESSAGES. An operation added to or moved in that list needs the same change
// in the table here.
TEST_F(BridgeTest, EachFixedOperationSendsItsMessageThroughTheOneInvokeCall) {
    std::vector<std::string> calls;
    // The lambda refers to the local list, so the factory is of use only while this test body
    // runs; TearDown removes it.
    engine::JavaBridge::SetFactory(
        [&](const std::string&) { return std::make_unique<RecordingCompanion>(calls); });
    engine::Engine engine;
    engine::GameObject::Create("Bridge")->AddComponent<SendMsgAndroidUtil>();
    SendMsgAndroidUtil& b = *SendMsgAndroidUtil::Instance();
    using Op = std::function<void(bool)>;
    // Each operation, its messages with the flag set and clear (the same when it takes none).
    const struct {
        // Has to equal the operation text at the same index of FIXED_MESSAGES.
        const char* operation;
        Op call;
        // Expected message for a call with true, and below it the one for false. ClickPauseBtn
        // gives "PauseGame" and then "ContinueGame", while ClickStartGameBtn ignores the flag and
        // repeats "StartGame".
        const char* set;
        const char* clear;
    } ops[] = {
        {"ClickOpenSettingBtn", [&](bool f) { b.ClickOpenSettingBtn(f); }, "OpenSetting", "CloseSetting"},
        {"ClickStartGameBtn", [&](bool) { b.ClickStartGameBtn(); }, "StartGame", "StartGame"},
        {"ClickPauseBtn", [&](bool f) { b.ClickPauseBtn(f); }, "PauseGame", "ContinueGame"},
        {"ClickContinueGameBtn", [&](bool) { b.ClickContinueGameBtn(); }, "ContinueGame", "ContinueGame"},
        {"ClickQuitCurrentGameBtn", [&](bool) { b.ClickQuitCurrentGameBtn(); }, "QuitCurrentGame",
         "QuitCurrentGame"},
        {"GameOver", [&](bool) { b.GameOver(); }, "GameOver", "GameOver"},
        {"ClickRestartGameBtn", [&](bool) { b.ClickRestartGameBtn(); }, "RestartGame", "RestartGame"},
        {"ClickExitGameBtn", [&](bool) { b.ClickExitGameBtn(); }, "ExitGame", "ExitGame"},
        {"ClickReturnBtn", [&](bool) { b.ClickReturnBtn(); }, "ReturnBtn", "ReturnBtn"},
        {"ClickHomeBtn", [&](bool) { b.ClickHomeBtn(); }, "HomeBtn", "HomeBtn"},
        {"ClickBgMusicBtn", [&](bool f) { b.ClickBgMusicBtn(f); }, "OpenBgMusic", "CloseBgMusic"},
        {"ClickAudioBtn", [&](bool f) { b.ClickAudioBtn(f); }, "OpenAudio", "CloseAudio"},
        {"ClickVibrateBtn", [&](bool f) { b.ClickVibrateBtn(f); }, "OpenVibrate", "CloseVibrate"},
        {"ClickRankBtn", [&](bool f) { b.ClickRankBtn(f); }, "OpenRank", "CloseRank"},
        {"ClickOpenSkinBtn", [&](bool f) { b.ClickOpenSkinBtn(f); }, "OpenSelectSkin", "CloseSelectSkin"},
        {"ClickSelectBtn", [&](bool) { b.ClickSelectBtn("Blue"); }, "ClickBlue", "ClickBlue"},
        {"ClickConfirmBtn", [&](bool) { b.ClickConfirmBtn(); }, "ConfirmBtn", "ConfirmBtn"},
        {"ClickCancleBtn", [&](bool) { b.ClickCancleBtn(); }, "CancleBtn", "CancleBtn"},
        {"ClickBuyBtn", [&](bool) { b.ClickBuyBtn(); }, "BuyBtn", "BuyBtn"},
        {"ClickStoreBtn", [&](bool) { b.ClickStoreBtn(); }, "StoreBtn", "StoreBtn"},
        {"ClickSkillUpBtn", [&](bool) { b.ClickSkillUpBtn("Jump"); }, "SkillUpJump", "SkillUpJump"},
        {"ClickUseSkillBtn", [&](bool) { b.ClickUseSkillBtn(); }, "UseSkillBtn", "UseSkillBtn"},
        {"LoadScene", [&](bool) { b.LoadScene("Chapter2"); }, "LoadChapter2", "LoadChapter2"},
    };
    // Must stop the test on a mismatch, because the loop uses one index for both lists and would
    // read past the end of a shorter FIXED_MESSAGES.
    ASSERT_EQ(std::size(ops), SendMsgAndroidUtil::FIXED_MESSAGES.size());
    for (size_t i = 0; i < std::size(ops); ++i) {
        EXPECT_STREQ(SendMsgAndroidUtil::FIXED_MESSAGES[i].operation, ops[i].operation)
            << "in the listed order";
        // Starts each operation with an empty list, so the comparison below sees its two calls
        // alone.
        calls.clear();
        ops[i].call(true);
        ops[i].call(false);
        // Equality of the whole list catches an operation that sends nothing, sends twice or uses
        // a method other than invoke. ClickSelectBtn("Blue") has to record "invoke(ClickBlue)" two
        // times.
        EXPECT_EQ(calls, (std::vector<std::string>{std::string("invoke(") + ops[i].set + ")",
                                                   std::string("invoke(") + ops[i].clear + ")"}))
            << ops[i].operation;
    }
}

// Checks the file format, one JSON object per line holding event and version, and then that a path
// which cannot be opened does no harm.
TEST(AnalyticsTest, EventsCarryTheVersionAndLandInTheSink) {
    const auto path = std::filesystem::temp_directory_path() / "tm-analytics-test.jsonl";
    // Lines left by an earlier run could otherwise come ahead of the two that are read below.
    std::filesystem::remove(path);
    AnalyticsManager::Init(path.string());
    // The constant already ends in the underscore, so adding "7" gives "LevelStart_7".
    AnalyticsManager::TrackCustomEvent(std::string(AnalyticsManager::LEVEL_START) + std::to_string(7));
    AnalyticsManager::TrackCustomEvent(std::string(AnalyticsManager::COMBINE_ITEMS) +
                                       "Corkscrew01_Coconut01");
    // Read while the manager is still set to this path, so an event has to be in the file by the
    // time TrackCustomEvent returns.
    std::ifstream in(path);
    std::string a, b;
    std::getline(in, a);
    std::getline(in, b);
    EXPECT_EQ(a, R"({"event":"LevelStart_7","version":4})");
    EXPECT_EQ(b, R"({"event":"CombineItems_Corkscrew01_Coconut01","version":4})");
    AnalyticsManager::Init("/nonexistent-folder/x.jsonl"); // failures are swallowed
    AnalyticsManager::TrackCustomEvent("LevelComplete_7");
    // The last event is remembered even when it could not be written, which lets other tests check
    // tracking without a file.
    EXPECT_EQ(AnalyticsManager::lastEvent(), "LevelComplete_7");
    std::filesystem::remove(path);
}

// Plants each kind of foreign object where the log should be, then tracks events. The writer has
// to leave the object in place, write nothing through it and return promptly.
TEST(AnalyticsTest, ALinkOrPipeInPlaceOfTheLogIsNeitherFollowedNorWaitedFor) {
    using namespace std::chrono_literals;
    // The process id keeps test processes running at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("tm-analytics-" + std::to_string(getpid()));
    const planted::Outside outside(folder);
    const auto sink = folder / "data" / "analytics.jsonl";
    for (const planted::Case& c : planted::kAll) {
        planted::Plant(c.kind, sink, outside);
        AnalyticsManager::Init(sink.string());
        // Opening a pipe for writing normally blocks until somebody reads from it, so the calls
        // run under a two-second limit. Two events are tracked because the one after a refused
        // write must not hang either.
        EXPECT_TRUE(planted::FinishesWithin(2s,
                                            [] {
                                                engine::Log::SetSink(
                                                    [](engine::Log::Level, std::string_view) {});
                                                AnalyticsManager::TrackCustomEvent("LevelStart_7");
                                                AnalyticsManager::TrackCustomEvent("LevelStart_8");
                                            }))
            << c.name << ": the game hung";
        // Deleting the planted object and writing a fresh log in its place would count as a
        // failure too.
        EXPECT_TRUE(planted::StillThere(c.kind, sink)) << c.name;
        EXPECT_TRUE(outside.unchanged()) << c.name;
        // Covers a link whose target does not exist yet: opening it for writing in the usual way
        // would create the target.
        EXPECT_FALSE(std::filesystem::exists(folder / "created-through-a-link")) << c.name;
        // Removes a link itself and not what it points to, and clears the place for the next case.
        std::filesystem::remove_all(sink);
    }
    // The path given to Init outlasts the test, so the manager is moved off the folder before that
    // is deleted.
    AnalyticsManager::Init("");
    std::filesystem::remove_all(folder);
}

// The milestone list as the levels' story steps name them, level by level.
TEST(AnalyticsTest, TheMilestoneListHoldsEveryStepOfLevelsOneToTwelveInOrder) {
    // Written out by hand instead of being derived from the game's list, so a renamed, missing,
    // extra or reordered milestone shows up as a difference.
    const std::vector<std::string_view> steps = {
        "Level1_GetCoconut",
        "Level1_GetHandle",
        "Level1_LowerBars",
        "Level1_SolveStonePuzzle",
        "Level1_GiveCoconut",
        "Level1_UseKey",
        "Level2_UsePuzzlePiece",
        "Level2_SolveCylinderPuzzle",
        "Level2_GetHelmet",
        "Level2_GiveMonocle",
        "Level2_SolveLockNumberPuzzle",
        "Level2_UseGem",
        "Level2_OpenShaft",
        "Level3_SolveDoorLockPuzzle",
        "Level3_SolveChestLockPuzzle",
        "Level3_GetWrench",
        "Level3_UseCrowbar",
        "Level3_OpenSubmarineHatch",
        "Level4_GetUmbrella",
        "Level4_GiveUmbrella",
        "Level4_UseWoodenBar",
        "Level4_SolveDoorLockpickPuzzle",
        "Level4_PlaceBothTiles",
        "Level4_SolveElectricitySwitchPuzzle",
        "Level5_GetMirror",
        "Level5_GetTelescope",
        "Level5_UseMirror",
        "Level5_UseTelescope",
        "Level5_SolveSafePuzzle",
        "Level5_SolveDeskSymbolsPuzzle",
        "Level5_GetRope",
        "Level5_GetLightbulb",
        "Level5_UseLightbulb",
        "Level5_SolveColorPuzzle",
        "Level5_PlaceLadder",
        "Level6_GiveCloth",
        "Level6_UseTelephone",
        "Level6_UseMetalDetector",
        "Level6_SolveBlackboardPuzzle",
        "Level6_SolvePianoDoorPuzzle",
        "Level6_LowerPiano",
        "Level6_SolveFuseMachinePuzzle",
        "Level6_UseShovel",
        "Level7_SolveHexagonTablePuzzle",
        "Level7_SolveControllerPuzzle",
        "Level7_SolveDoorSymbolPuzzle",
        "Level8_SolveColorTablePuzzle",
        "Level8_GiveMonkTea",
        "Level8_SolveDoorSymbolPuzzle",
        "Level9_SolveArrowPuzzle",
        "Level9_SolveMemoryBoxPuzzle",
        "Level9_UseFirstSliderPuzzle",
        "Level9_SolveSecondSliderPuzzle",
        "Level9_SolveThirdSliderPuzzle",
        "Level10_SolveCupPuzzle",
        "Level10_SolveMixerPuzzle",
        "Level10_SolveBlackPhonePuzzle",
        "Level10_SolveDoorKeycodePuzzle",
        "Level11_SolveLightsPuzzle",
        "Level11_SolveFirstDoorLockPuzzle",
        "Level11_SolveSecondDoorLockPuzzle",
        "Level11_SolveCabinetPuzzle",
        "Level11_SolveThirdDoorLockPuzzle",
        "Level11_SolveFinalDoorLockPuzzle",
        "Level12_UseRemoteFireButton",
        "Level12_SolveMemoryWallPuzzle",
        "Level12_UseBurningLog",
        "Level12_GetFirstHexPuzzlePiece",
        "Level12_GetSecondHexPuzzlePiece",
        "Level12_SolveHexColumnPuzzles",
        "Level12_UseRemoteWaterButton",
        "Level12_SolveHexLockDoorPuzzle",
        "Level12_SolveHexRotatorPuzzle",
        "Level12_UseRemoteHeliButton",
    };
    EXPECT_EQ(std::vector<std::string_view>(MILESTONE_NAMES.begin(), MILESTONE_NAMES.end()), steps);
    // Checks the lookup from enum value to name in the middle of the list, where a shift between
    // the two would show.
    EXPECT_EQ(MilestoneName(Milestone::Level5_PlaceLadder), "Level5_PlaceLadder");
    AnalyticsManager::Init("");
    // A milestone is tracked under its bare name, with no prefix such as the level events carry.
    AnalyticsManager::TrackMilestone(Milestone::Level12_UseRemoteHeliButton);
    EXPECT_EQ(AnalyticsManager::lastEvent(), "Level12_UseRemoteHeliButton");
}

} // namespace
