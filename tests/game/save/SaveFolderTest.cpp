// The save file in a data folder that is not the game's alone: planted links and pipes, a save
// that cannot be read, another game running on the same folder.
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/Model.h"
#include "game/core/SaveLoad.h"
#include "tests/engine/platform/PlantedFiles.h"
#include "tests/game/save/SaveTestSupport.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using save_testing::ReadBytes;

// The index is 3 * level - 1, so level must be at least 1: level 7 sets memory 20 and level 5 sets
// memory 14.
GameData Progress(std::int32_t level) {
    GameData record;
    record.lastCompleteLevel = level;
    record.hints = 9;
    record.memories[3 * level - 1] = 1;
    return record;
}

// Reading fails the way a permission or a bad sector makes it fail, whoever runs the test.
class UnreadableSave : public engine::DataFileSteps {
public:
    explicit UnreadableSave(int error) : error_(error) {}
    // Only opening is replaced; the error goes out both through errno and as text in the result.
    engine::DataFileOpen Open(const std::string&, int) override {
        errno = error_;
        return {.problem = std::strerror(error_)};
    }

private:
    int error_;
};

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveLoad::data.reset();
        // Sources are static callbacks, so they are emptied here to keep one set by other code
        // from being asked during a save.
        SaveLoad::sources = {};
        // The sink captures this fixture and appends to its log. The previous one is kept so that
        // TearDown can put it back.
        previousSink = engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
        UseFolder(folder.path());
    }
    void TearDown() override {
        // Must happen before the fixture is destroyed, or the next log line would be written into
        // a vector that is gone.
        engine::Log::SetSink(previousSink);
        SaveLoad::data.reset();
    }

    // Moves the fixture and the application to a folder together and empties the log, so line
    // counts start again for each folder. SaveLoad::data is not cleared here; a test that has just
    // written a save does that itself.
    void UseFolder(const std::string& path) {
        dataFolder = path;
        engine::Application::SetPersistentDataPath(path);
        Model::Reset();
        log.clear();
    }
    // The game starts on the folder (reading the save) and then makes two progress changes.
    void StartAndSaveTwice(engine::DataFileSteps* files = nullptr) {
        if (files)
            SaveLoad::Load(dataFolder, *files);
        else
            SaveLoad::Load(dataFolder);
        Model::Init();
        // Two changes and two saves, so a message repeated at each save would be counted twice,
        // and the last record written has level 3.
        Model::lastCompleteLevel = 2;
        SaveLoad::Save();
        Model::lastCompleteLevel = 3;
        SaveLoad::Save();
    }
    // Counts lines containing the text, not occurrences, so a line that holds it twice counts
    // once.
    int LogLinesWith(std::string_view text) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    std::string SavePath() const { return SaveLoad::FilePath(dataFolder); }

    save_testing::ScratchFolder folder;
    std::string dataFolder;
    engine::Log::Sink previousSink;
    std::vector<std::string> log;
};

TEST_F(SaveFolderTest, AnUnreadableSaveIsKeptByteForByteAndSavingStopsWithOneLogLine) {
    struct Case {
        const char* what;
        int injectedError; // 0: the file's permissions are taken away instead
    };
    for (const Case& c :
         {Case{"permission denied", EACCES}, Case{"an I/O error", EIO}, Case{"no read permission", 0}}) {
        if (c.injectedError == 0 && ::geteuid() == 0)
            continue; // root reads anyway; the injected cases stand in
        // A folder of its own for each case keeps a save or lock from one case out of the next.
        save_testing::ScratchFolder own;
        UseFolder(own.path());
        SaveLoad::Write(dataFolder, Progress(7));
        SaveLoad::data.reset(); // as at start-up
        // Read before the permissions are taken away; afterwards ReadBytes could not open the
        // file. For the same reason they are given back before the comparison below.
        const auto before = ReadBytes(SavePath());
        UnreadableSave failing(c.injectedError);
        if (c.injectedError == 0)
            ::chmod(SavePath().c_str(), 0);
        StartAndSaveTwice(c.injectedError ? &failing : nullptr);
        ::chmod(SavePath().c_str(), 0644);
        EXPECT_EQ(ReadBytes(SavePath()), before) << c.what;
        EXPECT_EQ(SaveLoad::saving(), SaveLoad::Saving::SaveUnreadable) << c.what;
        EXPECT_TRUE(Model::firstRun) << c.what << ": played as a first run";
        EXPECT_EQ(LogLinesWith("does not save"), 1) << c.what;
    }
}

TEST_F(SaveFolderTest, AnInvalidSaveIsStillReplacedByTheFirstSave) {
    save_testing::WriteBytes(SavePath(), {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'});
    StartAndSaveTwice();
    EXPECT_EQ(SaveLoad::saving(), SaveLoad::Saving::Allowed) << "an invalid file holds no progress to keep";
    ASSERT_TRUE(SaveLoad::Decode(ReadBytes(SavePath())));
    // The second save also went through, as the first one would have left level 2.
    EXPECT_EQ(SaveLoad::Decode(ReadBytes(SavePath()))->lastCompleteLevel, 3);
}

TEST_F(SaveFolderTest, WhatIsPlantedInPlaceOfTheSaveOrItsTemporaryIsLeftAlone) {
    // What the planted links can lead to is kept in a subfolder, and unchanged() tells later
    // whether anything wrote through them.
    const planted::Outside outside(fs::path(dataFolder) / "elsewhere");
    for (const planted::Case& c : planted::kAll) {
        for (const std::string name : {"thoughtmaze1.dat", "thoughtmaze1.dat.tmp"}) {
            const fs::path at = fs::path(dataFolder) / name;
            const bool atTheSave = name == "thoughtmaze1.dat";
            // When the temporary's name is the one taken, a good save lies beside it, and saving
            // must still find a way to replace it. When the save's own name is taken, no real save
            // is written first.
            if (!atTheSave)
                SaveLoad::Write(dataFolder, Progress(5));
            planted::Plant(c.kind, at, outside);
            // Opening a pipe can block until something opens its other end, so the run has a time
            // limit instead of hanging the whole test program.
            EXPECT_TRUE(planted::FinishesWithin(3s, [this] { StartAndSaveTwice(); }))
                << c.name << " at " << name << ": the game hung";
            EXPECT_TRUE(planted::StillThere(c.kind, at)) << c.name << " at " << name;
            EXPECT_TRUE(outside.unchanged()) << c.name << " at " << name;
            // A file of this name would show that a write had followed a link.
            EXPECT_FALSE(fs::exists(outside.file.parent_path() / "created-through-a-link"));
            if (!atTheSave) {
                const auto saved = SaveLoad::Decode(ReadBytes(SavePath()));
                ASSERT_TRUE(saved) << c.name << " at " << name;
                // The save held level 5 before the game started, so 3 proves that it was replaced.
                EXPECT_EQ(saved->lastCompleteLevel, 3) << c.name << " at " << name << ": saving went on";
                // symlink_status does not follow links, so a link standing at the save's name
                // would fail here even if it led to a regular file.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SavePath())));
            }
            // remove_all also copes with a planted folder. Both names are emptied so the next case
            // starts clean; removing a save that is already gone is no error.
            fs::remove_all(at);
            fs::remove(SavePath());
        }
    }
}

TEST_F(SaveFolderTest, ASecondGameOnTheFolderPlaysWithoutSavingAndSaysSoOnce) {
    SaveLoad::Write(dataFolder, Progress(7));
    const auto before = ReadBytes(SavePath());
    // Stays in scope to the end of the test, so the lock is held through the start and both saves.
    engine::DataFolderLock firstGame;
    ASSERT_EQ(firstGame.Acquire(SavePath() + ".lock", nullptr), engine::DataFolderLock::Result::Held);
    StartAndSaveTwice();
    EXPECT_EQ(SaveLoad::saving(), SaveLoad::Saving::OtherGameRunning);
    EXPECT_EQ(Model::lastCompleteLevel, 3) << "play goes on";
    // The model has reached level 3 by now, but the record stays at 7 because nothing was written.
    EXPECT_EQ(SaveLoad::data, Progress(7)) << "the save was still read";
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_EQ(LogLinesWith("another game"), 1);
}

TEST_F(SaveFolderTest, WithoutADataFolderNothingIsReadOrWrittenAnywhere) {
    dataFolder.clear();
    engine::Application::SetPersistentDataPath("");
    // An empty folder joined to a file name would lead to the root of the file system, so that is
    // where stray files are looked for. A lock may already be there for other reasons, so its
    // presence is compared before and after.
    const bool rootHadALock = fs::exists("/thoughtmaze1.dat.lock");
    StartAndSaveTwice();
    EXPECT_EQ(SaveLoad::saving(), SaveLoad::Saving::FolderUnusable);
    EXPECT_FALSE(fs::exists("/thoughtmaze1.dat"));
    EXPECT_EQ(fs::exists("/thoughtmaze1.dat.lock"), rootHadALock);
    EXPECT_EQ(LogLinesWith("no data folder"), 1);
}

} // namespace
