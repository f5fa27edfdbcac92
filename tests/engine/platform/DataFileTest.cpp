/*
 * Exercises the data file functions on real files in a temporary folder made afresh for each test.
 * The work happens in its data subfolder, while the file that planted links point at sits one
 * level up, so counting the entries of data shows whether a temporary was left. Calls that might
 * block run in a child process, and the parent then inspects what remains on disk.
 */
#include "engine/platform/DataFile.h"

#include "tests/engine/platform/PlantedFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        root = fs::temp_directory_path() / ("tm-datafile-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(DataFileTest, WhatIsNotARegularFileIsRefusedAtOnceAndLeftAsItIs) {
    const planted::Outside outside(root);
    const std::string bytes = "new content";
    const std::span<const std::uint8_t> raw(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                            bytes.size());
    const auto path = root / "data" / "file";
    for (const planted::Case& c : planted::kAll) {
        planted::Plant(c.kind, path, outside);
        // A plain open of a FIFO waits for its other end, so this could hang. Only the child's
        // exit status comes back: 0 when all four calls refused, 1 when one succeeded; a hang is
        // killed after two seconds.
        EXPECT_TRUE(planted::FinishesWithin(
            2s,
            [&] {
                const engine::DataFileOpen append = engine::OpenDataFile(path, O_WRONLY | O_CREAT | O_APPEND);
                const engine::DataFileOpen truncate =
                    engine::OpenDataFile(path, O_WRONLY | O_CREAT | O_TRUNC);
                const engine::DataFileOpen read = engine::OpenDataFile(path, O_RDONLY);
                const bool replaced = engine::ReplaceDataFile(path, raw, false).written;
                ::_exit(append || truncate || read || replaced ? 1 : 0);
            }))
            << c.name << ": opened, replaced or hung";
        // Renaming a new file over a link or FIFO would replace it and leave the outside file
        // untouched, so the planted thing needs a check of its own.
        EXPECT_TRUE(planted::StillThere(c.kind, path)) << c.name;
        EXPECT_TRUE(outside.unchanged()) << c.name;
        EXPECT_FALSE(fs::exists(root / "created-through-a-link")) << c.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(root / "data"), {}), 1)
            << c.name << ": temporary left";
        fs::remove_all(path);
    }
}

TEST_F(DataFileTest, RegularFilesAreOpenedBlockingAndReplacedWhole) {
    const auto path = (root / "data" / "file").string();
    const std::string first = "first\n";
    ASSERT_TRUE(engine::AppendToDataFile(path, first, nullptr));
    ASSERT_TRUE(engine::AppendToDataFile(path, first, nullptr));
    EXPECT_EQ(planted::ReadAll(path), first + first);

    engine::DataFileOpen file = engine::OpenDataFile(path, O_WRONLY | O_TRUNC);
    ASSERT_TRUE(file);
    // O_NONBLOCK is a usual way to open a FIFO without waiting; the descriptor handed to the
    // caller must not carry it.
    EXPECT_EQ(::fcntl(file.fd, F_GETFL) & O_NONBLOCK, 0);
    ::close(file.fd);
    EXPECT_EQ(fs::file_size(path), 0u);

    const std::vector<std::uint8_t> bytes(5000, 7);
    EXPECT_TRUE(engine::ReplaceDataFile(path, bytes, true).written);
    EXPECT_EQ(fs::file_size(path), bytes.size());
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "data"), {}), 1) << "no temporary left";
    EXPECT_TRUE(engine::OpenDataFile(path + "-missing", O_RDONLY).absent);
}

TEST_F(DataFileTest, StaleTemporariesGoButAnythingElseWithTheirNameStays) {
    const auto stem = (root / "data" / "save.dat").string();
    const planted::Outside outside(root);
    std::ofstream(stem + ".abcd1234.tmp") << "left by a killed game";
    std::ofstream(stem + ".tmp") << "not one of ours";
    // The name has the same pattern as the file that must go, so only its being a link can spare
    // it.
    planted::Plant(planted::Kind::LinkOut, stem + ".zzzz9999.tmp", outside);
    engine::RemoveStaleTemporaries(stem);
    EXPECT_FALSE(fs::exists(stem + ".abcd1234.tmp"));
    EXPECT_TRUE(fs::exists(stem + ".tmp"));
    EXPECT_TRUE(fs::is_symlink(stem + ".zzzz9999.tmp"));
    EXPECT_TRUE(outside.unchanged());
}

TEST_F(DataFileTest, TheFolderLockIsHeldByOneHolderAtATime) {
    const auto lockPath = (root / "data" / "lock").string();
    engine::DataFolderLock first, second;
    std::string problem;
    ASSERT_EQ(first.Acquire(lockPath, &problem), engine::DataFolderLock::Result::Held) << problem;
    // Both holders live in one process, so the lock must tell objects apart; classic fcntl record
    // locks belong to the process and would let both in.
    EXPECT_EQ(second.Acquire(lockPath, &problem), engine::DataFolderLock::Result::HeldByOther);
    first.Release();
    EXPECT_EQ(second.Acquire(lockPath, &problem), engine::DataFolderLock::Result::Held) << problem;

    const planted::Outside outside(root);
    const auto linked = (root / "data" / "linked-lock").string();
    planted::Plant(planted::Kind::LinkOut, linked, outside);
    // The link's target exists and first is free again, so it is the link itself that must be
    // refused, and not reported as held by another.
    EXPECT_EQ(first.Acquire(linked, &problem), engine::DataFolderLock::Result::Failed);
}

} // namespace
