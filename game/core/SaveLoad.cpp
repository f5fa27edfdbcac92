/*
 * Turns the player's progress into bytes and back, and guards the file that holds them. Load
 * claims the data folder, reads the file and lets Decode check it before data changes; Save claims
 * the folder too, gathers a record from Model and the live sources, and hands it to Write, which
 * encodes it and replaces the file. The claim is shared state: it holds the folder's lock and the
 * reason saving has stopped, if it has. Save checks that state, while Write itself does not.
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
#include <unistd.h>

namespace {

constexpr std::string_view kClassName = "GameData";

void Log(std::string_view line) {
    engine::Log::Info(line);
}

// Empty both when the member is missing and when it holds another type. Nothing is converted, so
// an Int32 stored under a Boolean's name is refused rather than read as true or false.
template <class T> std::optional<T> PrimitiveMember(const nrbf::ClassObject& record, std::string_view name) {
    const nrbf::Value* value = record.Member(name);
    const auto* primitive = value ? std::get_if<nrbf::Primitive>(value) : nullptr;
    const T* typed = primitive ? std::get_if<T>(primitive) : nullptr;
    return typed ? std::optional<T>(*typed) : std::nullopt;
}

// The data folder this run has claimed, its lock and whether saving goes on.
struct FolderClaim {
    bool claimed = false;
    std::string folder;
    engine::DataFolderLock lock;
    SaveLoad::Saving saving = SaveLoad::Saving::Allowed;
};

// Built on the first call and kept until the program exits, so the lock is not dropped between
// saves.
FolderClaim& Claim() {
    static FolderClaim claim;
    return claim;
}

} // namespace

// The file name brings its own slash, so the folder is given without one at its end: "/data"
// becomes "/data/thoughtmaze1.dat".
std::string SaveLoad::FilePath(std::string_view dataFolder) {
    return std::string(dataFolder) + std::string(fileName);
}

// Decode looks the members up by these same names and insists on their types, so a name or type
// changed here has to change there as well.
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

// A missing or wrongly typed member refuses the whole record, while a number of the right type but
// out of range is brought into range.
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
    // With the limit at 1,000,000, a stored 2,000,000 becomes 1,000,000; anything below kNoHints
    // becomes kNoHints.
    record.hints = std::clamp(*hints, GameData::kNoHints, kMaxHints);

    // A missing or empty array means no memories; other lengths are cut or padded to the count.
    const nrbf::Value* memories = root.Member("memories");
    if (memories && !std::holds_alternative<nrbf::Null>(*memories)) {
        const nrbf::PrimitiveArray* array = document.ArrayAt(*memories);
        // The std::get in the loop below relies on this check, as it throws when an element holds
        // another type.
        if (!array || array->elementType != nrbf::PrimitiveType::Int32)
            return refuse("memories must be an Int32 array");
        std::size_t kept = std::min<std::size_t>(array->elements.size(), GameData::kMemoryCount);
        for (std::size_t i = 0; i < kept; ++i) {
            // Only 0 and 1 are written; anything else still marks a memory found, and keeps sums small.
            record.memories[i] = std::get<std::int32_t>(array->elements[i]) != 0 ? 1 : 0;
        }
    }
    return record;
}

SaveLoad::Saving SaveLoad::saving() {
    return Claim().saving;
}

// ClaimFolder must have set the folder first, because it is part of the warning's key.
void SaveLoad::StopSaving(Saving why, const std::string& reason) {
    Claim().saving = why;
    engine::WarnOnce("SaveLoad stop " + Claim().folder,
                     "SaveLoad: " + reason + "; this game plays on but does not save");
}

// A repeated call for the same folder returns at once, so a lock that was refused is not tried
// again and a stop on saving stays in force. Moving to another folder gives up the old lock and
// starts afresh.
void SaveLoad::ClaimFolder(const std::string& dataFolder) {
    FolderClaim& claim = Claim();
    if (claim.claimed && claim.folder == dataFolder)
        return;
    claim.lock.Release();
    claim.claimed = true;
    claim.folder = dataFolder;
    // Set before the checks below, which overwrite it through StopSaving when the folder or its
    // lock cannot be used.
    claim.saving = Saving::Allowed;
    if (dataFolder.empty()) {
        // The file name alone would land in the root folder.
        StopSaving(Saving::FolderUnusable, "no data folder is set");
        return;
    }
    const std::string path = FilePath(dataFolder);
    std::string problem;
    switch (claim.lock.Acquire(path + ".lock", &problem)) {
    case engine::DataFolderLock::Result::Held:
        // No other game writes here now, so temporary files left in the folder are from a game
        // that died while saving.
        engine::RemoveStaleTemporaries(path);
        break;
    case engine::DataFolderLock::Result::HeldByOther:
        StopSaving(Saving::OtherGameRunning, "another game is running on the data folder " + dataFolder);
        break;
    case engine::DataFolderLock::Result::Failed:
        StopSaving(Saving::FolderUnusable,
                   "the data folder's lock " + path + ".lock cannot be taken (" + problem + ")");
        break;
    }
}

void SaveLoad::Load(std::string_view dataFolder) {
    engine::DataFileSteps files;
    Load(dataFolder, files);
}

void SaveLoad::Load(std::string_view dataFolder, engine::DataFileSteps& files) {
    const std::string path = FilePath(dataFolder);
    // Comes before the read so that StopSaving has a current claim to mark. The result is not
    // tested here: a game that failed to get the lock still reads the save.
    ClaimFolder(std::string(dataFolder));
    if (dataFolder.empty())
        return;
    // Only this state is lifted, since a new read can settle it; the other two come from the
    // folder or its lock, which reading does not change.
    if (Claim().saving == Saving::SaveUnreadable)
        Claim().saving = Saving::Allowed; // read again now
    engine::DataFileOpen file = files.Open(path, O_RDONLY);
    // No file is the normal case before the first save, so saving is left as it was and a later
    // Save can create one.
    if (!file && file.absent) {
        Log("SaveLoad: no save file at " + path);
        return;
    }
    // What cannot be read may still be a good save: it is kept as it is rather than replaced.
    auto keep = [&](const std::string& why) {
        StopSaving(Saving::SaveUnreadable, "the save " + path + " cannot be read (" + why + ") and is kept");
    };
    if (!file) {
        keep(file.problem);
        return;
    }
    // The extra byte tells a file at the limit from a larger one: 65,536 bytes pass, while a
    // 65,537th fills the buffer and is caught below without reading the rest.
    std::vector<std::uint8_t> bytes(kMaxFileBytes + 1);
    std::size_t filled = 0;
    // One read may return fewer bytes than asked for, so this goes on until the end of the file
    // (0) or a full buffer.
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Copied before close, which may change errno.
            const int error = errno;
            ::close(file.fd);
            keep(std::strerror(error));
            return;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(file.fd);
    bytes.resize(filled);
    // Unlike keep, this path and a refusal by Decode do not stop saving, so a later Save may
    // replace the file.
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
    engine::DataFileSteps files;
    return Write(dataFolder, record, files);
}

bool SaveLoad::Write(std::string_view dataFolder, const GameData& record, engine::DataFileSteps& files) {
    const std::vector<std::uint8_t> bytes = Encode(record);
    const std::string path = FilePath(dataFolder);
    const engine::ReplaceOutcome outcome = engine::ReplaceDataFile(path, bytes, true, files);
    if (!outcome.written) {
        Log("SaveLoad: saving " + path + " failed: " + outcome.problem + "; any previous save is kept");
        return false;
    }
    data = record;
    // The new file is in place although something else went wrong, so this is logged and still
    // counts as a success.
    if (!outcome.problem.empty())
        Log("SaveLoad: " + path + " was written but " + outcome.problem);
    return true;
}

bool SaveLoad::Save() {
    const std::string& folder = engine::Application::persistentDataPath();
    // Claimed here as well, so that a Save with no Load before it also takes the lock.
    ClaimFolder(folder);
    if (Claim().saving != Saving::Allowed)
        return false;
    GameData record;
    // Once anything has been saved, the next run is no longer the first.
    record.firstRun = false;
    record.memories = Model::memories;
    record.lastCompleteLevel = Model::lastCompleteLevel;
    // Calling an empty std::function throws, so a source that has not registered yet gets a
    // default instead.
    record.muteSound = sources.muteSound ? sources.muteSound() : false;
    record.muteMusic = sources.muteMusic ? sources.muteMusic() : false;
    record.hints = sources.hints ? sources.hints() : GameData::kNoHints;
    return Write(folder, record);
}
