/*
 * Turns script text into one flat list of commands with nothing left to unroll. ParseScript cuts
 * the text into lines of words, then an Expander walks them, copying plain commands and replacing
 * repeats and includes by the commands they stand for. Nested blocks share one read position by
 * reference, and the chain of files being expanded travels along so that an include loop is
 * caught. The first problem throws an ExpandError, which Expand turns into an empty result and a
 * message, so a partly expanded script never gets out.
 */
#include "engine/automation/Script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxIncludeDepth = 8;

struct ExpandError {
    std::string message;
};

// Empty for anything but a regular file that opens. Read in binary, a Windows line end keeps its
// carriage return, which the word splitting in ParseScript drops as white space.
std::optional<std::string> ReadText(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Expander {
public:
    std::vector<ScriptLine> commands;

    // Appends the commands of one file's lines; `chain` holds the files including it.
    void File(std::vector<ScriptLine> lines, const fs::path& directory, std::vector<fs::path>& chain) {
        size_t at = 0;
        Block(lines, at, directory, chain, nullptr);
    }

private:
    [[noreturn]] static void Fail(const ScriptLine& line, const std::string& message) {
        throw ExpandError{DescribeLine(line) + ": script error: " + message};
    }

    void Add(const ScriptLine& line) {
        // Checked before each append, so nested repeats stop early: 1000 times 1000 would be a
        // million commands, but the walk ends at the limit.
        if (commands.size() >= kMaxScriptCommands)
            Fail(line, "the script unrolls to more than " + std::to_string(kMaxScriptCommands) + " commands");
        commands.push_back(line);
    }

    // Reads lines from `at` to the `end` of the repeat opened at `opener` (or to the end of the
    // file when there is none), appending their commands.
    void Block(const std::vector<ScriptLine>& lines, size_t& at, const fs::path& directory,
               std::vector<fs::path>& chain, const ScriptLine* opener) {
        while (at < lines.size()) {
            // Moves past the line before handling it, so Repeat finds the position already at the
            // first line of its body.
            const ScriptLine& line = lines[at++];
            const std::string& command = line.words[0];
            if (command == "end") {
                if (line.words.size() != 1)
                    Fail(line, "usage: end");
                // The opener is also null at the top of an included file, so an `end` there cannot
                // close a repeat of the file that includes it.
                if (!opener)
                    Fail(line, "end without a repeat");
                return;
            }
            if (command == "repeat")
                Repeat(line, lines, at, directory, chain);
            else if (command == "include")
                Include(line, directory, chain);
            else
                Add(line);
        }
        if (opener)
            Fail(*opener, "repeat without its end");
    }

    void Repeat(const ScriptLine& line, const std::vector<ScriptLine>& lines, size_t& at,
                const fs::path& directory, std::vector<fs::path>& chain) {
        int count = 0;
        const std::string& word = line.words.size() == 2 ? line.words[1] : std::string();
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), count);
        // The whole word must be used up: "3x" parses as 3 but stops before the x, so it is
        // refused.
        if (line.words.size() != 2 || ec != std::errc() || end != word.data() + word.size())
            Fail(line, "usage: repeat N (1-" + std::to_string(kMaxRepeat) + ") ... end");
        // The lower bound matters to the reading too: the body is skipped only by walking it, so
        // at least one pass is needed to get beyond its `end`.
        if (count < 1 || count > kMaxRepeat)
            Fail(line, "repeat counts 1-" + std::to_string(kMaxRepeat) + ", not " + word);
        const size_t first = at;
        // Each pass rewinds to the first body line and walks it again, nested repeats and includes
        // as well. "repeat 2" around "repeat 3" around one tap appends 6 taps. The last pass
        // leaves the position just after the matching `end`.
        for (int i = 0; i < count; ++i) {
            at = first;
            Block(lines, at, directory, chain, &line);
        }
    }

    void Include(const ScriptLine& line, const fs::path& directory, std::vector<fs::path>& chain) {
        if (line.words.size() != 2)
            Fail(line, "usage: include FILE");
        const fs::path path = (directory / line.words[1]).lexically_normal();
        const auto text = ReadText(path);
        if (!text)
            Fail(line, "include \"" + line.words[1] + "\": no such file (" + path.string() + ")");
        std::error_code ec;
        // Resolves links and dots, so that one file reached by two spellings still compares equal
        // in the chain.
        const fs::path identity = fs::weakly_canonical(path, ec);
        for (const fs::path& open : chain)
            if (open == identity)
                Fail(line, "include \"" + line.words[1] + "\" includes itself");
        // LoadScript starts the chain with the script itself, so its eighth nested include sees a
        // size of 8 and passes, while a ninth sees 9 and fails.
        if (static_cast<int>(chain.size()) > kMaxIncludeDepth)
            Fail(line, "includes nested more than " + std::to_string(kMaxIncludeDepth) + " deep");
        // Lines of an included file are named by its path as seen from the top script's folder.
        const std::string label =
            (line.file.empty() ? fs::path() : fs::path(line.file).parent_path()) / line.words[1];
        // Parsed lines carry no file name, so each gets the label here. DescribeLine prints it,
        // and deeper includes build their own labels from its folder.
        std::vector<ScriptLine> lines = ParseScript(*text);
        for (ScriptLine& included : lines)
            included.file = fs::path(label).lexically_normal().string();
        chain.push_back(identity);
        File(std::move(lines), path.parent_path(), chain);
        // Only files still open count as a loop, so including the same file twice in a row is
        // fine.
        chain.pop_back();
    }
};

std::optional<std::vector<ScriptLine>> Expand(const std::string& text, const fs::path& directory,
                                              std::vector<fs::path> chain, std::string* error) {
    Expander expander;
    try {
        expander.File(ParseScript(text), directory, chain);
    } catch (const ExpandError& e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
    // Moved explicitly, because returning a member by name would copy the whole list.
    return std::move(expander.commands);
}

} // namespace

std::string DescribeLine(const ScriptLine& line) {
    return (line.file.empty() ? "" : line.file + " ") + "line " + std::to_string(line.number);
}

std::vector<ScriptLine> ParseScript(const std::string& text) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Cuts at the first '#' wherever it stands, even inside a word, so no argument can contain
        // one.
        if (const size_t hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::istringstream words(raw);
        ScriptLine line{number, {}, {}};
        for (std::string w; words >> w;)
            line.words.push_back(w);
        // Lines kept here have at least one word, which Block relies on when it reads the first.
        // Skipped lines still count in the number, so messages match the text file.
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::vector<ScriptLine>> ExpandScript(const std::string& text, const std::string& directory,
                                                    std::string* error) {
    return Expand(text, directory, {}, error);
}

std::optional<std::vector<ScriptLine>> LoadScript(const std::string& path, std::string* error) {
    const auto text = ReadText(path);
    if (!text) {
        if (error)
            *error = "cannot read script " + path;
        return std::nullopt;
    }
    std::error_code ec;
    // The script's own path opens the chain, so an include that leads back to it is reported as a
    // loop.
    return Expand(*text, fs::path(path).parent_path(), {fs::weakly_canonical(path, ec)}, error);
}

} // namespace engine
