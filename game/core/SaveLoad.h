#pragma once
// Reads the save file once at start-up and rewrites it whenever progress changes.  A rewrite goes
// to a temporary file that is synced and then renamed over the old one, so a failed or
// interrupted write leaves the previous save as it was.
#include "game/core/GameData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The file operations a durable rewrite needs, as POSIX calls; each reports failure through errno.
// Every step is virtual so that a test can make one of them fail.
class SaveFileSystem {
public:
    virtual ~SaveFileSystem() = default;
    virtual int Create(const std::string& path); // an open descriptor, or -1
    virtual bool WriteAll(int fd, std::span<const std::uint8_t> bytes);
    virtual bool Sync(int fd);
    virtual bool Close(int fd);
    virtual bool Rename(const std::string& from, const std::string& to);
    virtual bool SyncFolder(const std::string& folder);
    virtual void Remove(const std::string& path);
};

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
    // GameData record, leaves `data` as it was.
    static void Load(std::string_view dataFolder);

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
    // application's data folder.  False (logged) when the write failed; the old file is intact.
    static bool Save();
    static bool Write(std::string_view dataFolder, const GameData& record, SaveFileSystem& files);

    static std::vector<std::uint8_t> Encode(const GameData& record);
    // The record a save file's bytes hold, brought into range; empty, with the reason in
    // `problem` when given, when the bytes are not a GameData record.
    static std::optional<GameData> Decode(std::span<const std::uint8_t> bytes,
                                          std::string* problem = nullptr);
};
