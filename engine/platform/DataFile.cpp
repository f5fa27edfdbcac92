/*
 * Opens, appends to, replaces and locks files, refusing whatever is not a regular file.
 * OpenDataFile does the checking for the other functions and leaves errno set on refusal, which
 * CreateUnique and ReplaceDataFile rely on. A replacement is written to a temporary file, closed
 * and then renamed over the old one, through DataFileSteps. Temporaries left by an interrupted run
 * are found again by the shape of their names, so RandomSuffix, CreateUnique and
 * IsUniqueTemporaryName must agree on it.
 */
#include "engine/platform/DataFile.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// ELOOP comes from O_NOFOLLOW meeting a link, ENXIO from opening a pipe for writing without
// waiting while nobody reads it.
std::string Describe(int error) {
    switch (error) {
    case ELOOP:
        return "it is a link, which is not followed";
    case ENXIO:
        return "it is a pipe or socket, which is not waited for";
    default:
        return std::strerror(error);
    }
}

// Closes fd keeping errno, for the caller's report.
void CloseKeepingError(int fd) {
    const int error = errno;
    ::close(fd);
    errno = error;
}

std::string RandomSuffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random(std::random_device{}());
    // The array has 37 elements with its closing NUL, so the last index that may be picked is 35,
    // the '9'.
    std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
    std::string suffix(8, 'a');
    for (char& c : suffix)
        c = kLetters[pick(random)];
    return suffix;
}

bool IsUniqueTemporaryName(std::string_view name, std::string_view stemName) {
    constexpr std::string_view kEnd = ".tmp";
    // For the stem "save.dat" a name must have 8 + 1 + 8 + 4 = 21 characters, as
    // "save.dat.a1b2c3d4.tmp" has. The length is tested first, which keeps the index of the dot in
    // range. The eight characters themselves are not looked at.
    return name.size() == stemName.size() + 1 + 8 + kEnd.size() && name.starts_with(stemName) &&
           name[stemName.size()] == '.' && name.ends_with(kEnd);
}

} // namespace

DataFileOpen OpenDataFile(const std::string& path, int flags, unsigned mode) {
    DataFileOpen result;
    const bool truncate = (flags & O_TRUNC) != 0;
    // O_TRUNC is held back because the kind of file is not known yet. O_NONBLOCK lets the open of
    // a pipe return at once, so that the check after fstat can turn it away.
    const int fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          static_cast<mode_t>(mode));
    if (fd < 0) {
        // Read before Describe runs, since library calls may change errno.
        result.absent = errno == ENOENT;
        result.problem = Describe(errno);
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.problem = Describe(errno);
        CloseKeepingError(fd);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        // Set after the close, because fstat succeeded and callers that look at errno need a
        // reason for the refusal.
        errno = EINVAL;
        result.problem = S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file";
        return result;
    }
    // Regular files do not block anyway; plain blocking writes are simpler to reason about.
    const int statusFlags = ::fcntl(fd, F_GETFL);
    // The order matters: the old contents are cut off last, after the other steps that can fail.
    if (statusFlags < 0 || ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) != 0 ||
        (truncate && ::ftruncate(fd, 0) != 0)) {
        result.problem = Describe(errno);
        CloseKeepingError(fd);
        return result;
    }
    result.fd = fd;
    return result;
}

bool IsRegularOrAbsent(const std::string& path, std::string* problem) {
    struct stat status {};
    // lstat looks at the link itself; stat would report the file it points to.
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        if (problem)
            *problem = Describe(errno);
        return false;
    }
    if (S_ISREG(status.st_mode))
        return true;
    if (problem)
        *problem = S_ISLNK(status.st_mode)   ? "it is a link, which is not followed"
                   : S_ISDIR(status.st_mode) ? "it is a folder"
                                             : "it is not a regular file";
    return false;
}

bool AppendToDataFile(const std::string& path, std::string_view bytes, std::string* problem) {
    DataFileOpen file = OpenDataFile(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file) {
        if (problem)
            *problem = file.problem;
        return false;
    }
    DataFileSteps steps;
    const bool written =
        steps.WriteAll(file.fd, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    // The text is taken before the close, which could replace errno.
    if (!written && problem)
        *problem = std::strerror(errno);
    ::close(file.fd);
    return written;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "save" gives ".", "/save" gives "/" and "data/save" gives "data".
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

DataFileOpen DataFileSteps::Open(const std::string& path, int flags) {
    return OpenDataFile(path, flags);
}

DataFileOpen DataFileSteps::CreateUnique(const std::string& stem, std::string* createdPath) {
    DataFileOpen file;
    // Eight letters from 36 make a clash rare; a few tries make it harmless.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string candidate = stem + "." + RandomSuffix() + ".tmp";
        // O_EXCL makes the open fail with EEXIST when the name is taken. That error alone leads to
        // another try; others would most likely repeat.
        file = OpenDataFile(candidate, O_WRONLY | O_CREAT | O_EXCL);
        if (file) {
            *createdPath = candidate;
            return file;
        }
        if (errno != EEXIST)
            return file;
    }
    return file;
}

bool DataFileSteps::WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than asked. If 4 of 10 are taken, the loop goes on with the
        // remaining 6; an interrupted call is simply repeated.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of nothing sets no errno, so one is supplied for the caller's report.
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool DataFileSteps::Sync(int fd) {
    return ::fsync(fd) == 0;
}

bool DataFileSteps::Close(int fd) {
    return ::close(fd) == 0;
}

bool DataFileSteps::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool DataFileSteps::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The EINVAL test covers file systems that do not support syncing a folder.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    CloseKeepingError(fd);
    return synced;
}

void DataFileSteps::Remove(const std::string& path) {
    ::unlink(path.c_str());
}

ReplaceOutcome ReplaceDataFile(const std::string& path, std::span<const std::uint8_t> bytes, bool durable,
                               DataFileSteps& steps) {
    ReplaceOutcome outcome;
    if (!IsRegularOrAbsent(path, &outcome.problem))
        return outcome;
    std::string temporary;
    // Cleans up after a step that failed once the temporary exists. The error is passed in as a
    // value because Remove may change errno.
    auto fail = [&](const char* step, int error) {
        if (!temporary.empty())
            steps.Remove(temporary);
        outcome.problem = std::string(step) + " " + (temporary.empty() ? path : temporary) + " failed (" +
                          std::strerror(error) + ")";
        return outcome;
    };
    DataFileOpen file = steps.CreateUnique(path, &temporary);
    if (!file) {
        // Building the message may change errno, so it is saved and put back for the caller.
        const int error = errno;
        outcome.problem = "creating a temporary file beside " + path + " failed (" + file.problem + ")";
        errno = error;
        return outcome;
    }
    // The contents are flushed before the rename; otherwise a power cut could leave the new name
    // on a file whose data never reached the disk.
    if (!steps.WriteAll(file.fd, bytes) || (durable && !steps.Sync(file.fd))) {
        const int error = errno;
        steps.Close(file.fd);
        return fail("writing", error);
    }
    // Closing can report a write error that was held back until now, so the old file is not
    // replaced before it succeeds.
    if (!steps.Close(file.fd))
        return fail("closing", errno);
    if (!steps.Rename(temporary, path))
        return fail("renaming", errno);
    // The rename is the commit: the new file is what the folder holds now, whether or not the
    // folder's own flush succeeds.
    outcome.written = true;
    // A failure here fills in problem but leaves written true, so callers must test written, not
    // whether problem is empty.
    if (durable && !steps.SyncFolder(FolderOf(path)))
        outcome.problem = "its folder could not be synced (" + std::string(std::strerror(errno)) + ")";
    return outcome;
}

ReplaceOutcome ReplaceDataFile(const std::string& path, std::span<const std::uint8_t> bytes, bool durable) {
    DataFileSteps steps;
    return ReplaceDataFile(path, bytes, durable, steps);
}

void RemoveStaleTemporaries(const std::string& stem) {
    const std::string folder = FolderOf(stem);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole stem is taken.
    const std::string stemName = stem.substr(stem.rfind('/') + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsUniqueTemporaryName(entry->d_name, stemName))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat status {};
        // Only our own leftovers: anything else with the name is left alone.
        if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

DataFolderLock::Result DataFolderLock::Acquire(const std::string& lockPath, std::string* problem) {
    // A lock already held is given up first, so a failed Acquire leaves the object holding none.
    Release();
    DataFileOpen file = OpenDataFile(lockPath, O_RDWR | O_CREAT);
    if (!file) {
        if (problem)
            *problem = file.problem;
        return Result::Failed;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        if (problem)
            *problem = busy ? "another game holds it" : std::strerror(errno);
        ::close(file.fd);
        return busy ? Result::HeldByOther : Result::Failed;
    }
    // The descriptor must stay open: the lock lasts as long as it does.
    fd_ = file.fd;
    return Result::Held;
}

void DataFolderLock::Release() {
    if (fd_ >= 0)
        ::close(fd_); // closing the last descriptor drops the lock
    fd_ = -1;
}

void WarnOnce(const std::string& key, const std::string& line) {
    static std::set<std::string> reported;
    // The key decides, not the text: a second line under the same key is not logged.
    if (reported.insert(key).second)
        Log::Warning(line);
}

} // namespace engine
