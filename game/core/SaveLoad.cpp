/*
 * Turns game progress into a binary record and back, and replaces the save file so that a complete
 * version stays in place. Save gathers the live values, Encode makes the bytes, and Write pushes
 * them through a SaveFileSystem in the order create, write, sync, close, rename, folder sync. Load
 * runs the other way, passing the file's bytes through Decode. Both directions end in the shared
 * `data`, which changes only after a successful decode or rename.
 */
#include "game/core/SaveLoad.h"

#include "engine/core/Log.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "engine/platform/Application.h"
#include "game/core/Model.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Written by Encode and required by Decode, so changing it makes existing saves unreadable.
constexpr std::string_view kClassName = "GameData";

void Log(std::string_view line) {
    engine::Log::Info(line);
}

// Gives a value only when the member exists, is a primitive and holds exactly type T. Nothing is
// converted, so an Int32 1 does not pass as a Boolean.
template <class T> std::optional<T> PrimitiveMember(const nrbf::ClassObject& record, std::string_view name) {
    const nrbf::Value* value = record.Member(name);
    const auto* primitive = value ? std::get_if<nrbf::Primitive>(value) : nullptr;
    const T* typed = primitive ? std::get_if<T>(primitive) : nullptr;
    return typed ? std::optional<T>(*typed) : std::nullopt;
}

// "/a/b.dat" gives "/a", "/b.dat" gives "/" and "b.dat" gives ".", so the result can always be
// opened as a folder path.
std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

int SaveFileSystem::Create(const std::string& path) {
    // O_TRUNC clears a temporary file left by an interrupted run, so old bytes cannot trail the
    // new ones.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// A single write may accept fewer bytes than asked, so the span shrinks until nothing is left: if
// 100 of 300 bytes go out, the next call offers the remaining 200. An empty span succeeds at once.
bool SaveFileSystem::WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal interrupted the call before anything was written, so the same bytes are offered
        // again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A zero-byte write sets no errno; without this the caller would report a stale error.
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool SaveFileSystem::Sync(int fd) {
    return ::fsync(fd) == 0;
}

bool SaveFileSystem::Close(int fd) {
    return ::close(fd) == 0;
}

bool SaveFileSystem::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool SaveFileSystem::SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot sync a folder at all; that is no failure of ours.
    bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    // Closing may overwrite errno, which callers read for the reason, so it is saved and put back.
    int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

void SaveFileSystem::Remove(const std::string& path) {
    ::unlink(path.c_str());
}

std::string SaveLoad::FilePath(std::string_view dataFolder) {
    // fileName starts with its own slash, so the folder is passed without a trailing one.
    return std::string(dataFolder) + std::string(fileName);
}

// The member names are the file format: Decode looks them up by the same strings, so a rename here
// must be matched there and would still lose older saves.
std::vector<std::uint8_t> SaveLoad::Encode(const GameData& record) {
    nrbf::PrimitiveArray memories{nrbf::PrimitiveType::Int32, {}};
    memories.elements.assign(record.memories.begin(), record.memories.end());
    return nrbf::Write({std::string(libraryName),
                        std::string(kClassName),
                        {{"firstRun", record.firstRun},
                         {"muteSound", record.muteSound},
                         {"muteMusic", record.muteMusic},
                         {"lastCompleteLevel", record.lastCompleteLevel},
                         {"hints", record.hints},
                         {"memories", std::move(memories)}}});
}

// Wrong types refuse the whole record, while numbers out of range are pulled back into it. The
// record is returned only at the end, so a caller never sees a half-filled one.
std::optional<GameData> SaveLoad::Decode(std::span<const std::uint8_t> bytes, std::string* problem) {
    auto refuse = [problem](std::string reason) {
        if (problem)
            *problem = std::move(reason);
        return std::nullopt;
    };
    nrbf::ReadResult read = nrbf::Read(bytes);
    if (!read.document)
        return refuse(read.error);
    const nrbf::Document& document = *read.document;
    const nrbf::ClassObject& root = *document.Root();
    if (root.Name() != kClassName)
        return refuse("the root object is a \"" + root.Name() + "\", not a GameData");

    // Members are taken by name, so the four leading Booleans of the earlier layout are skipped.
    GameData record;
    auto firstRun = PrimitiveMember<bool>(root, "firstRun");
    auto muteSound = PrimitiveMember<bool>(root, "muteSound");
    auto muteMusic = PrimitiveMember<bool>(root, "muteMusic");
    auto lastCompleteLevel = PrimitiveMember<std::int32_t>(root, "lastCompleteLevel");
    auto hints = PrimitiveMember<std::int32_t>(root, "hints");
    if (!firstRun || !muteSound || !muteMusic)
        return refuse("firstRun, muteSound and muteMusic must each be a Boolean");
    if (!lastCompleteLevel || !hints)
        return refuse("lastCompleteLevel and hints must each be an Int32");
    record.firstRun = *firstRun;
    record.muteSound = *muteSound;
    record.muteMusic = *muteMusic;
    // Later arithmetic (the next level, hint purchases) must not overflow on an edited file.
    record.lastCompleteLevel = std::clamp(*lastCompleteLevel, 0, GameData::kLevelCount);
    // A stored 2,000,000 becomes 1,000,000, and anything below kNoHints becomes kNoHints.
    record.hints = std::clamp(*hints, GameData::kNoHints, kMaxHints);

    // A missing or empty array means no memories; other lengths are cut or padded to the count.
    const nrbf::Value* memories = root.Member("memories");
    if (memories && !std::holds_alternative<nrbf::Null>(*memories)) {
        const nrbf::PrimitiveArray* array = document.ArrayAt(*memories);
        if (!array || array->elementType != nrbf::PrimitiveType::Int32)
            return refuse("memories must be an Int32 array");
        // Bounds the loop by both lengths; entries past a short array keep the value a new
        // GameData gives them.
        std::size_t kept = std::min<std::size_t>(array->elements.size(), GameData::kMemoryCount);
        for (std::size_t i = 0; i < kept; ++i) {
            // Only 0 and 1 are written; anything else still marks a memory found, and keeps sums small.
            record.memories[i] = std::get<std::int32_t>(array->elements[i]) != 0 ? 1 : 0;
        }
    }
    return record;
}

void SaveLoad::Load(std::string_view dataFolder) {
    const std::string path = FilePath(dataFolder);
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        Log("SaveLoad: no save file at " + path);
        return;
    }
    // Folders, pipes and devices stop here; opening a pipe, for one, could block start-up.
    if (!std::filesystem::is_regular_file(status)) {
        Log("SaveLoad: ignoring " + path + ": not a regular file");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // One byte more than the limit is requested, so an oversized file shows itself by filling the
    // buffer: 65,537 bytes read means too large, 65,536 is still accepted.
    std::vector<std::uint8_t> bytes(kMaxFileBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Reaching the end before the buffer is full sets both the fail and end flags, which is the
    // normal case. Failure without end of file means the file could not be opened or read.
    if (in.bad() || (!in && !in.eof())) {
        Log("SaveLoad: ignoring " + path + ": it cannot be read");
        return;
    }
    // Drops the unused tail, so Decode sees just the bytes that came from the file.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxFileBytes) {
        Log("SaveLoad: ignoring " + path + ": larger than any save file");
        return;
    }
    std::string problem;
    std::optional<GameData> record = Decode(bytes, &problem);
    if (!record) {
        Log("SaveLoad: ignoring " + path + ": " + problem);
        return;
    }
    data = *record;
}

bool SaveLoad::Write(std::string_view dataFolder, const GameData& record) {
    SaveFileSystem files;
    return Write(dataFolder, record, files);
}

// The temporary file sits in the same folder as the save, which keeps the rename within one file
// system, where POSIX replaces the target atomically.
bool SaveLoad::Write(std::string_view dataFolder, const GameData& record, SaveFileSystem& files) {
    const std::vector<std::uint8_t> bytes = Encode(record);
    const std::string path = FilePath(dataFolder);
    const std::string temporary = path + ".tmp";

    // The error number comes in as an argument because Remove may change errno before the message
    // is built.
    auto fail = [&](std::string_view step, int error) {
        files.Remove(temporary);
        Log("SaveLoad: " + std::string(step) + " " + temporary + " failed (" + std::strerror(error) +
            "); any previous save is kept");
        return false;
    };
    int fd = files.Create(temporary);
    if (fd < 0)
        return fail("creating", errno);
    // Syncing before the rename matters: otherwise a power cut could leave the new name pointing
    // at data that never reached the disk.
    if (!files.WriteAll(fd, bytes) || !files.Sync(fd)) {
        // Saved first, as Close may replace the error that caused the failure.
        int error = errno;
        files.Close(fd);
        return fail("writing", error);
    }
    // A failed close is not retried, since the descriptor may already be released and reused.
    if (!files.Close(fd))
        return fail("closing", errno);
    if (!files.Rename(temporary, path))
        return fail("renaming", errno);

    // The rename is the commit: the new save is what the folder holds now, whether or not
    // the folder's own sync succeeds, so it counts as written.
    data = record;
    if (!files.SyncFolder(FolderOf(path)))
        Log("SaveLoad: " + path + " was written but its folder could not be synced (" + std::strerror(errno) +
            ")");
    return true;
}

bool SaveLoad::Save() {
    GameData record;
    // Any save made here ends the first run, whatever Model::firstRun says.
    record.firstRun = false;
    record.memories = Model::memories;
    record.lastCompleteLevel = Model::lastCompleteLevel;
    // A source that has not registered yet falls back to sound on, music on and kNoHints. Saving
    // before registration would therefore overwrite the stored settings with these defaults.
    record.muteSound = sources.muteSound ? sources.muteSound() : false;
    record.muteMusic = sources.muteMusic ? sources.muteMusic() : false;
    record.hints = sources.hints ? sources.hints() : GameData::kNoHints;
    return Write(engine::Application::persistentDataPath(), record);
}
