#pragma once
// What a hostile data folder holds in place of a file the game writes: a pipe nobody reads, links
// pointing out of the folder, a folder.  And a way to run code that might hang without hanging
// the suite.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace planted {

enum class Kind { Fifo, LinkOut, DanglingLink, Folder };

struct Case {
    Kind kind;
    const char* name;
};

inline constexpr Case kAll[] = {{Kind::Fifo, "a FIFO"},
                                {Kind::LinkOut, "a link to a file outside"},
                                {Kind::DanglingLink, "a link to nowhere"},
                                {Kind::Folder, "a folder"}};

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file outside the data folder that links point at, with a known content to compare.
struct Outside {
    std::filesystem::path file;
    static constexpr const char* kContent = "outside the data folder\n";
    explicit Outside(const std::filesystem::path& folder) : file(folder / "outside.txt") {
        std::filesystem::create_directories(folder);
        std::ofstream(file, std::ios::binary) << kContent;
    }
    bool unchanged() const { return ReadAll(file) == kContent; }
};

inline void Plant(Kind kind, const std::filesystem::path& at, const Outside& outside) {
    std::filesystem::create_directories(at.parent_path());
    switch (kind) {
    case Kind::Fifo:
        ::mkfifo(at.c_str(), 0644);
        break;
    case Kind::LinkOut:
        std::filesystem::create_symlink(outside.file, at);
        break;
    case Kind::DanglingLink:
        std::filesystem::create_symlink(outside.file.parent_path() / "created-through-a-link", at);
        break;
    case Kind::Folder:
        std::filesystem::create_directory(at);
        break;
    }
}

// The planted thing is still what it was.
inline bool StillThere(Kind kind, const std::filesystem::path& at) {
    const auto status = std::filesystem::symlink_status(at);
    switch (kind) {
    case Kind::Fifo:
        return std::filesystem::is_fifo(status);
    case Kind::LinkOut:
    case Kind::DanglingLink:
        return std::filesystem::is_symlink(status);
    case Kind::Folder:
        return std::filesystem::is_directory(status);
    }
    return false;
}

// Runs fn in a child process and reports whether it finished within the time; a child that
// hangs is killed.  Only the child's effects on files are seen afterwards.
inline bool FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& fn) {
    const pid_t child = ::fork();
    if (child == 0) {
        fn();
        ::_exit(0);
    }
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace planted
