#pragma once
// Reads the save file once at start-up and rewrites it whenever progress changes.  A rewrite goes
// to a temporary file of its own that is synced and then renamed over the old one, so a failed or
// interrupted write leaves the previous save as it was.  A game holds its data folder's lock for
// as long as it runs: a second game on the same folder plays without saving rather than race the
// first, and a save that is there but cannot be read is never written over.
#include "engine/platform/DataFile.h"
#include "game/core/GameData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SaveLoad {
public:
    // Appended as it stands to the data folder's path.
    static constexpr std::string_view fileName = "/thoughtmaze1.dat";
    static constexpr std::string_view libraryName =
        "ThoughtMaze, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::int32_t kMaxHints = 1'000'000;
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // The last record read or written; empty until a save was read or made.
    static inline std::optional<GameData> data;

    static std::string FilePath(std::string_view dataFolder);

    // Reads the save file into `data`.  A missing file, or one that is not entirely a valid
    // GameData record, leaves `data` as it was.  A file that is there but cannot be read (its
    // permissions, an I/O error, a link or pipe in its place) stops saving for this run.
    static void Load(std::string_view dataFolder);
    static void Load(std::string_view dataFolder, engine::DataFileSteps& files);

    // Whether this run writes the save file, and if not, why.
    enum class Saving { Allowed, OtherGameRunning, SaveUnreadable, FolderUnusable };
    static Saving saving();

    // Rewrites the save file with `record` and makes it `data`.  False (with the previous file
    // untouched and `data` unchanged) when the new file could not be put in place.
    static bool Write(std::string_view dataFolder, const GameData& record);

    // Where the live values the record is built from come from: the sound switches belong to the
    // sound manager and the balance to the hint store, which register themselves at start-up.
    struct LiveSources {
        std::function<bool()> muteSound;
        std::function<bool()> muteMusic;
        std::function<std::int32_t()> hints;
    };
    static inline LiveSources sources;
    // Builds a fresh record from the model and the live sources and rewrites the file in the
    // application's data folder.  False (logged) when the write failed, the old file intact, or
    // when this run does not save (said once).
    static bool Save();
    static bool Write(std::string_view dataFolder, const GameData& record, engine::DataFileSteps& files);

    static std::vector<std::uint8_t> Encode(const GameData& record);
    // The record a save file's bytes hold, brought into range; empty, with the reason in
    // `problem` when given, when the bytes are not a GameData record.
    static std::optional<GameData> Decode(std::span<const std::uint8_t> bytes,
                                          std::string* problem = nullptr);

private:
    // Takes the lock of the data folder the first time the folder is used in this run.
    static void ClaimFolder(const std::string& dataFolder);
    static void StopSaving(Saving why, const std::string& reason);
};
