// The game saving over and over is killed at random moments; whatever moment it dies, the save
// file must be one whole record, the old one or the new one, and read back.
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/Model.h"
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

// Everything follows from n, and hints holds n unchanged, so a reader can take hints from a file,
// rebuild the record and compare it whole. Record(15) has level 1 and memories 1, 0, 1 and so on;
// the next record flips every memory, so a mix of neighbours cannot pass.
GameData Record(int n) {
    GameData d;
    d.lastCompleteLevel = n % 14;
    d.hints = n;
    for (int i = 0; i < GameData::kMemoryCount; ++i)
        d.memories[static_cast<size_t>(i)] = (n + i) % 2;
    return d;
}

TEST(SaveKillTest, AKilledRewriteLeavesTheOldOrTheNewRecord) {
    // The process id keeps test runs going on at the same time apart; anything left under the same
    // name is cleared first.
    const fs::path folder = fs::temp_directory_path() / ("tm-kill-test-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // A first save exists before any child starts, so even a child killed at once leaves a file to
    // read.
    ASSERT_TRUE(SaveLoad::Write(folder.string(), Record(0)));
    // The fixed seed repeats the same waits, though where in a write the kill lands still depends
    // on the scheduler.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> waitMicros(0, 4000);
    int lastSeen = 0;
    constexpr int kKills = 200;
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot fall through into the parent's checks or
        // run further tests.
        if (child == 0) {
            // Saves records lastSeen+1, lastSeen+2, ... until killed.
            for (int n = lastSeen + 1;; ++n)
                SaveLoad::Write(folder.string(), Record(n));
        }
        usleep(static_cast<useconds_t>(waitMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting matters beyond collecting the child: kill only sends the signal, and until the
        // child is reaped it might still be changing the file read below.
        waitpid(child, &status, 0);

        std::ifstream in(SaveLoad::FilePath(folder.string()), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        std::string problem;
        const auto read = SaveLoad::Decode(bytes, &problem);
        ASSERT_TRUE(read.has_value()) << "kill " << round << ": " << problem;
        // The child began at lastSeen + 1 and counts upwards. Equal means it died before finishing
        // a write; smaller would mean an older record came back.
        ASSERT_GE(read->hints, lastSeen) << "progress never goes back";
        ASSERT_EQ(*read, Record(read->hints)) << "a whole record, never a mix";
        lastSeen = read->hints;
    }
    EXPECT_GT(lastSeen, 0) << "the child did get to save";
    fs::remove_all(folder);
}

// A game that starts on the folder and then saves progress over and over, as fast as it can.
[[noreturn]] void PlayAndSaveForEver(const std::string& folder, int firstRecord) {
    // Drops the child's log lines so they do not flood the test output.
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    engine::Application::SetPersistentDataPath(folder);
    SaveLoad::Load(folder);
    int n = firstRecord;
    // Saving asks this callback for the hints, which puts n into the record. Capturing the local
    // by reference works because the function never returns.
    SaveLoad::sources.hints = [&n] { return n; };
    for (;; ++n) {
        const GameData record = Record(n);
        Model::lastCompleteLevel = record.lastCompleteLevel;
        Model::memories = record.memories;
        SaveLoad::Save();
    }
}

TEST(SaveKillTest, ThreeGamesOnOneFolderKilledAtRandomLeaveAWholeSave) {
    const fs::path folder = fs::temp_directory_path() / ("tm-three-games-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> waitMicros(500, 8000);
    int saved = 0;
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        pid_t games[3];
        for (int g = 0; g < 3; ++g) {
            games[g] = fork();
            ASSERT_GE(games[g], 0);
            // Each game starts at its own thousand: 1000, 2000 and 3000 in round 0, then 4000
            // onwards in round 1.
            if (games[g] == 0)
                PlayAndSaveForEver(folder.string(), 1000 * (round * 3 + g + 1));
        }
        usleep(static_cast<useconds_t>(waitMicros(random)));
        for (int g = 0; g < 3; ++g) {
            ::kill(games[g], SIGKILL);
            // The kills are staggered by 62 to 1000 microseconds, so the games still alive run on
            // for a moment beside what a dead one left.
            usleep(static_cast<useconds_t>(waitMicros(random) / 8));
        }
        for (pid_t game : games)
            waitpid(game, nullptr, 0);

        std::ifstream in(SaveLoad::FilePath(folder.string()), std::ios::binary);
        // Nothing is saved before the loop here, so an early round may find no file; such rounds
        // are not counted in saved.
        if (!in)
            continue; // killed before any of them saved
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        std::string problem;
        const auto read = SaveLoad::Decode(bytes, &problem);
        ASSERT_TRUE(read.has_value()) << "round " << round << ": " << bytes.size() << " bytes, " << problem;
        ASSERT_EQ(*read, Record(read->hints)) << "round " << round << ": a whole record, never a mix";
        ++saved;
    }
    // Guards against a test that passes because almost every round was skipped: more than 50 of
    // the 100 must have had a save to check.
    EXPECT_GT(saved, kRounds / 2) << "the games did get to save";
    int temporaries = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        temporaries += entry.path().extension() == ".tmp";
    // One is allowed, since the last game to write may have been killed halfway with no later game
    // to tidy up.
    EXPECT_LE(temporaries, 1) << "each game cleans up what the killed ones left";
    fs::remove_all(folder);
}

} // namespace
