#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Opening files in the game's data folder, which anyone on the machine may have filled with links,
// pipes or devices.  A file is opened only when it is a regular file (or absent, when creating):
// a link at the path is never followed, and a pipe or device is never waited for, so a planted
// FIFO cannot hang the game and a planted link cannot make it write outside the folder.
struct DataFileOpen {
    int fd = -1;         // open and blocking again; -1 when refused
    bool absent = false; // refused because nothing is at the path
    std::string problem; // why it was refused, for the log
    explicit operator bool() const { return fd >= 0; }
};

// flags: O_RDONLY or O_WRONLY/O_RDWR with any of O_CREAT, O_APPEND, O_TRUNC, O_EXCL; the
// no-follow, non-blocking and close-on-exec flags are added.  O_TRUNC takes effect only once the
// file is known to be regular.
DataFileOpen OpenDataFile(const std::string& path, int flags, unsigned mode = 0644);

// True when nothing is at path or a regular file is; a link there counts as neither.
bool IsRegularOrAbsent(const std::string& path, std::string* problem = nullptr);

// Appends one record with a single write, so lines of two games sharing the file never interleave.
bool AppendToDataFile(const std::string& path, std::string_view bytes, std::string* problem);

std::string FolderOf(const std::string& path);

// The steps of replacing a file, each one a system call reporting failure through errno; virtual
// so that a test can make any one of them fail.
class DataFileSteps {
public:
    virtual ~DataFileSteps() = default;
    virtual DataFileOpen Open(const std::string& path, int flags);
    // A new file named "<stem>.<random>.tmp" beside stem, created exclusively, so that no other
    // file (or other game) ever shares it.
    virtual DataFileOpen CreateUnique(const std::string& stem, std::string* createdPath);
    virtual bool WriteAll(int fd, std::span<const std::uint8_t> bytes);
    virtual bool Sync(int fd);
    virtual bool Close(int fd);
    virtual bool Rename(const std::string& from, const std::string& to);
    // File systems that cannot sync a folder count as done.
    virtual bool SyncFolder(const std::string& folder);
    virtual void Remove(const std::string& path);
};

struct ReplaceOutcome {
    bool written = false; // the new file is in place
    std::string problem;  // why not; or, when written, what could not be flushed afterwards
};

// Replaces the file at path with bytes through a unique temporary file and a rename, so readers
// (and other games) only ever see the old or the whole new file.  Refused when something other
// than a regular file is at path: that thing is left as it is.  durable: the file and then its
// folder are flushed to disk, so a power cut keeps the old or the new file.
ReplaceOutcome ReplaceDataFile(const std::string& path, std::span<const std::uint8_t> bytes, bool durable,
                               DataFileSteps& steps);
ReplaceOutcome ReplaceDataFile(const std::string& path, std::span<const std::uint8_t> bytes, bool durable);

// Removes regular files "<stem>.<random>.tmp" that a game killed mid-write left behind.  Only safe
// while the folder's lock is held.
void RemoveStaleTemporaries(const std::string& stem);

// A lock on a file, held until released or until the process ends (the system drops it then), so
// that two games sharing one data folder can tell.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum class Result { Held, HeldByOther, Failed };
    // Creates the lock file when needed.  problem: why the lock was not taken.
    Result Acquire(const std::string& lockPath, std::string* problem);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Writes a warning the first time key is reported in this run and stays quiet after that, so a
// file refused on every attempt is named in the log once.  Main thread only.
void WarnOnce(const std::string& key, const std::string& line);

} // namespace engine
