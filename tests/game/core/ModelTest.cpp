/*
 * Checks the player's progress: level completion, collected memories, and how both pass through
 * the save file. Model, SaveLoad and EventManager keep static state, so the fixture clears all
 * three and starts each test with an empty folder. Tests that read a save back reset the model,
 * load, and only then call Init, which takes its values from the loaded data.
 */
#include "game/core/Model.h"

#include "engine/platform/Application.h"
#include "game/core/EventManager.h"
#include "game/core/SaveLoad.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct ModelTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / "tm-model-test";
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        EventManager::ResetForTests();
        SaveLoad::data.reset();
        SaveLoad::sources = {};
        Model::Reset();
    }
    void TearDown() override {
        EventManager::ResetForTests();
        fs::remove_all(folder);
    }
};

TEST_F(ModelTest, FreshInstallAndLevelNumbering) {
    SaveLoad::Load(folder.string());
    Model::Init();
    EXPECT_TRUE(Model::firstRun);
    EXPECT_EQ(Model::lastCompleteLevel, 0);
    // The level to play is the one after the last completed, here 0 + 1.
    EXPECT_EQ(Model::currentLevel, 1);
    EXPECT_EQ(Model::totalMemoriesCollected, 0);
    EXPECT_EQ(Model::GetLevelMemoryCount(13), 0);
}

TEST_F(ModelTest, CompletionOnlyMovesForwardAndTheFinaleCapsTheNextLevel) {
    Model::Init();
    Model::lastCompleteLevel = 7;
    // Completing a level below the highest one returns false and leaves the record at 7.
    EXPECT_FALSE(Model::LevelComplete(5));
    EXPECT_EQ(Model::lastCompleteLevel, 7);
    EXPECT_TRUE(Model::LevelComplete(8));
    EXPECT_TRUE(Model::LevelComplete(13));
    ASSERT_TRUE(SaveLoad::Save());
    Model::Reset();
    SaveLoad::Load(folder.string());
    Model::Init();
    EXPECT_FALSE(Model::firstRun) << "every save writes firstRun false";
    // One past the last completed level would be 14, but 13 is the final one.
    EXPECT_EQ(Model::currentLevel, 13);
}

TEST_F(ModelTest, CollectingSavesEveryTimeButTheTotalWaitsForCompletion) {
    int hints = 7;
    // The source is asked when a save is written; the 7 turns up in the data below.
    SaveLoad::sources.hints = [&] { return hints; };
    Model::Init();
    EventManager::FireMemoryEvent(EventManager::MemoryEventType::Collect, 4);
    ASSERT_TRUE(fs::exists(SaveLoad::FilePath(folder.string())));
    EXPECT_EQ(Model::memories[4], 1);
    // Memory 4 counts towards level 2.
    EXPECT_EQ(Model::GetLevelMemoryCount(2), 1);
    EXPECT_EQ(Model::totalMemoriesCollected, 0);
    // Emptied so that a value found afterwards can only come from a second save.
    SaveLoad::data.reset();
    EventManager::FireMemoryEvent(EventManager::MemoryEventType::Collect,
                                  4); // already found: still rewritten
    ASSERT_TRUE(SaveLoad::data.has_value());
    EXPECT_EQ(SaveLoad::data->hints, 7);
    EXPECT_EQ(Model::memories[4], 1);
    EventManager::FireMemoryEvent(EventManager::MemoryEventType::Collect,
                                  99); // refused, nothing written out of range
    Model::LevelComplete(2);
    // Memory 4 was collected twice but adds one to the total.
    EXPECT_EQ(Model::totalMemoriesCollected, 1);
}

TEST_F(ModelTest, InitTwiceKeepsOneMemorySubscription) {
    Model::Init();
    Model::Init();
    // A second handler would process every collected memory twice.
    EXPECT_EQ(EventManager::OnMemoryEvent.count(), 1u);
}

} // namespace
