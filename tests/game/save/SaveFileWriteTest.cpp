/*
 * Rewrites a save through a chain of file steps, one of which can be made to fail, and checks both
 * the bytes on disk and the record held in SaveLoad::data. The failing file system hands the other
 * steps to the real one, so files are truly created, written and renamed in a scratch folder. A
 * failure up to and including the rename must leave the old file and the old record; after the
 * rename the new record counts. SaveLoad::data is static, so the fixture clears it before and
 * after each test.
 */
#include "game/core/SaveLoad.h"
#include "tests/game/save/SaveTestSupport.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

using save_testing::ReadBytes;

enum class Step { None, Create, WriteHalfway, Sync, Close, Rename, SyncFolder };

// The real file system, with one step failing the way a full disk or a lost device makes it fail.
class FailingFileSystem : public engine::DataFileSteps {
public:
    explicit FailingFileSystem(Step failing) : failing_(failing) {}

    // A refused creation makes no file and leaves created untouched, so the writer has nothing to
    // clean up.
    engine::DataFileOpen CreateUnique(const std::string& stem, std::string* created) override {
        return failing_ == Step::Create ? Refuse(EACCES, engine::DataFileOpen{.problem = "refused"})
                                        : DataFileSteps::CreateUnique(stem, created);
    }
    bool WriteAll(int fd, std::span<const std::uint8_t> bytes) override {
        if (failing_ != Step::WriteHalfway)
            return DataFileSteps::WriteAll(fd, bytes);
        // Half of the bytes really reach the file before the error, so an incomplete temporary
        // exists and the writer has to remove it.
        DataFileSteps::WriteAll(fd, bytes.first(bytes.size() / 2));
        return Refuse(ENOSPC, false);
    }
    bool Sync(int fd) override {
        return failing_ == Step::Sync ? Refuse(EIO, false) : DataFileSteps::Sync(fd);
    }
    bool Close(int fd) override {
        bool closed = DataFileSteps::Close(fd); // the descriptor is gone either way
        return failing_ == Step::Close ? Refuse(EIO, false) : closed;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        // The real rename is skipped, so the old save keeps its name while a complete temporary
        // lies beside it.
        return failing_ == Step::Rename ? Refuse(EXDEV, false) : DataFileSteps::Rename(from, to);
    }
    bool SyncFolder(const std::string& folder) override {
        return failing_ == Step::SyncFolder ? Refuse(EIO, false) : DataFileSteps::SyncFolder(folder);
    }

private:
    // errno is set last, just before returning, so that the real calls made earlier in the same
    // step cannot overwrite the injected error.
    template <class T> static T Refuse(int error, T result) {
        errno = error;
        return result;
    }
    Step failing_;
};

// The level also picks the memory to set, so it must be a valid index. Different levels give
// different records, which lets a comparison tell which write survived.
GameData Progress(std::int32_t level) {
    GameData record;
    record.lastCompleteLevel = level;
    record.hints = 3;
    record.memories[level] = 1;
    return record;
}

class SaveFileRewrite : public ::testing::Test {
protected:
    void SetUp() override { SaveLoad::data.reset(); }
    void TearDown() override { SaveLoad::data.reset(); }

    std::string SavePath() const { return SaveLoad::FilePath(folder.path()); }
    // Counts every entry in the folder, so a leftover temporary next to the save would give 2.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(folder.path()), {}));
    }

    save_testing::ScratchFolder folder;
};

TEST_F(SaveFileRewrite, WrittenRecordIsReadBackAndKeptAsData) {
    ASSERT_TRUE(SaveLoad::Write(folder.path(), Progress(4)));
    EXPECT_EQ(SaveLoad::data, Progress(4));
    ASSERT_TRUE(SaveLoad::Write(folder.path(), Progress(5)));
    EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left behind";

    // Cleared first, so the comparison below can pass only with what Load took from the disk.
    SaveLoad::data.reset();
    SaveLoad::Load(folder.path());
    EXPECT_EQ(SaveLoad::data, Progress(5));
}

TEST_F(SaveFileRewrite, AFailedStepKeepsThePreviousFileByteForByte) {
    for (Step failing : {Step::Create, Step::WriteHalfway, Step::Sync, Step::Close, Step::Rename}) {
        // Written afresh with the real file system in each round, so every failing step meets the
        // same old file and the same record in memory.
        ASSERT_TRUE(SaveLoad::Write(folder.path(), Progress(2)));
        const auto before = ReadBytes(SavePath());

        FailingFileSystem files(failing);
        EXPECT_FALSE(SaveLoad::Write(folder.path(), Progress(9), files)) << static_cast<int>(failing);
        EXPECT_EQ(ReadBytes(SavePath()), before) << static_cast<int>(failing);
        EXPECT_EQ(FilesInFolder(), 1u) << "the temporary file is removed, step " << static_cast<int>(failing);
        // The record in memory must not run ahead of the disk when a write fails.
        EXPECT_EQ(SaveLoad::data, Progress(2)) << static_cast<int>(failing);
    }
}

TEST_F(SaveFileRewrite, AFolderSyncFailureAfterTheRenameStillCountsAsWritten) {
    // By this step the new file already has the save's name, so reporting failure would leave
    // memory and disk disagreeing.
    FailingFileSystem files(Step::SyncFolder);
    EXPECT_TRUE(SaveLoad::Write(folder.path(), Progress(6), files));
    EXPECT_EQ(SaveLoad::data, Progress(6));
    EXPECT_EQ(SaveLoad::Decode(ReadBytes(SavePath())), Progress(6));
}

TEST_F(SaveFileRewrite, AMissingFolderFailsWithoutCreatingAnything) {
    // The parent exists and is empty, so a count of 0 below shows that the absent folder was not
    // made either.
    const std::string missing = folder.path() + "/not-there";
    EXPECT_FALSE(SaveLoad::Write(missing, Progress(1)));
    EXPECT_FALSE(SaveLoad::data);
    EXPECT_EQ(FilesInFolder(), 0u);
}

} // namespace
