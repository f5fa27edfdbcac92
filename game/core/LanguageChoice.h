#pragma once
// The language the player chose in the options window, kept in its own small file beside the
// save (the save's record has no room for it): one line holding the language's name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LanguageChoice {

inline constexpr std::string_view fileName = "/language.txt";

// The saved choice when the file holds one of the supported names; nothing (with a log line when
// the file is there but unusable) otherwise.
std::optional<std::string> Read(std::string_view dataFolder, const std::vector<std::string>& supported);

// Replaces the file; refused while another game runs on the folder or the folder is unusable.
bool Write(std::string_view dataFolder, const std::string& language);

// The language a run starts in: the command line's, else the saved choice, else the default.
std::string Starting(std::string_view commandLine, const std::optional<std::string>& saved,
                     const std::string& defaultLanguage);

} // namespace LanguageChoice
