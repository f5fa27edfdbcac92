/*
 * Keeps the chosen language in a one-line text file and picks the language for a run. Read accepts
 * the content only when it matches a supported name exactly, and Write stores the name plus a line
 * break that Read strips again. Write asks SaveLoad whether the folder may be used, so the save is
 * to be loaded before it.
 */
#include "game/core/LanguageChoice.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "game/core/SaveLoad.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace LanguageChoice {

namespace {
constexpr std::size_t kMaxBytes = 64; // far longer than any language's name

std::string PathIn(std::string_view dataFolder) {
    return std::string(dataFolder) + std::string(fileName);
}
} // namespace

std::optional<std::string> Read(std::string_view dataFolder, const std::vector<std::string>& supported) {
    // Without a folder the path would become /language.txt, at the root of the file system.
    if (dataFolder.empty())
        return std::nullopt;
    const std::string path = PathIn(dataFolder);
    engine::DataFileOpen file = engine::OpenDataFile(path, O_RDONLY);
    if (!file) {
        if (!file.absent)
            engine::Log::Warning("Language choice " + path + " ignored: " + file.problem);
        return std::nullopt;
    }
    std::string content(kMaxBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        // One read may return fewer bytes than asked for, so the loop goes on until the buffer is
        // full, the file ends or an error occurs. A call interrupted by a signal is repeated.
        const ssize_t got = ::read(file.fd, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(file.fd);
    content.resize(filled);
    // Takes off a Windows line ending as well as the plain one, since the comparison below is
    // exact.
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r'))
        content.pop_back();
    if (std::find(supported.begin(), supported.end(), content) == supported.end()) {
        engine::Log::Warning("Language choice " + path + " ignored: it names no supported language");
        return std::nullopt;
    }
    return content;
}

bool Write(std::string_view dataFolder, const std::string& language) {
    // The save's claim on the folder (taken when the save was read) also guards this file.
    const SaveLoad::Saving saving = SaveLoad::saving();
    if (dataFolder.empty() || saving == SaveLoad::Saving::OtherGameRunning ||
        saving == SaveLoad::Saving::FolderUnusable)
        return false;
    const std::string path = PathIn(dataFolder);
    const std::string line = language + "\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
    const engine::ReplaceOutcome outcome = engine::ReplaceDataFile(path, {bytes, line.size()}, true);
    if (!outcome.written)
        engine::Log::Warning("Language choice " + path + " not written: " + outcome.problem);
    return outcome.written;
}

std::string Starting(std::string_view commandLine, const std::optional<std::string>& saved,
                     const std::string& defaultLanguage) {
    // An empty string means the command line named no language. The saved name needs no check
    // here, because Read returns only supported ones.
    if (!commandLine.empty())
        return std::string(commandLine);
    return saved ? *saved : defaultLanguage;
}

} // namespace LanguageChoice
