// The game saving over and over is killed at random moments; whatever moment it dies, the save
// file must be one whole record, the old one or the new one, and read back.
#include "game/core/SaveLoad.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

GameData Record(int n) {
    GameData d;
    d.lastCompleteLevel = n % 14;
    d.hints = n;
    for (int i = 0; i < GameData::kMemoryCount; ++i)
        d.memories[static_cast<size_t>(i)] = (n + i) % 2;
    return d;
}

TEST(SaveKillTest, AKilledRewriteLeavesTheOldOrTheNewRecord) {
    const fs::path folder = fs::temp_directory_path() / ("tm-kill-test-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_TRUE(SaveLoad::Write(folder.string(), Record(0)));
    std::mt19937 random(7);
    std::uniform_int_distribution<int> waitMicros(0, 4000);
    int lastSeen = 0;
    constexpr int kKills = 200;
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves records lastSeen+1, lastSeen+2, ... until killed.
            for (int n = lastSeen + 1;; ++n)
                SaveLoad::Write(folder.string(), Record(n));
        }
        usleep(static_cast<useconds_t>(waitMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        std::ifstream in(SaveLoad::FilePath(folder.string()), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        std::string problem;
        const auto read = SaveLoad::Decode(bytes, &problem);
        ASSERT_TRUE(read.has_value()) << "kill " << round << ": " << problem;
        ASSERT_GE(read->hints, lastSeen) << "progress never goes back";
        ASSERT_EQ(*read, Record(read->hints)) << "a whole record, never a mix";
        lastSeen = read->hints;
    }
    EXPECT_GT(lastSeen, 0) << "the child did get to save";
    fs::remove_all(folder);
}

} // namespace
