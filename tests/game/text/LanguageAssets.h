/*
 * Swaps the asset roots and the log sink for a test's own on construction, lets the test fill the
 * folder through Write before it loads a language, and undoes all of it on destruction.
 */
#pragma once
// A throw-away asset folder holding language files, made the only asset root for one test, with
// the log captured.

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

class LanguageAssets {
public:
    LanguageAssets()
        : folder_(
              std::filesystem::temp_directory_path() /
              ("tm-language-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))),
          previousRoots_(engine::Resources::roots()) {
        std::filesystem::create_directories(folder_ / "Language");
        engine::Resources::SetRoots({folder_.string()});
        previousSink_ = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            logged.push_back({level, std::string(line)});
        });
    }
    ~LanguageAssets() {
        engine::Log::SetSink(previousSink_);
        engine::Resources::SetRoots(previousRoots_);
        std::filesystem::remove_all(folder_);
    }
    // A copy's destructor would delete the shared folder and restore the roots a second time, and
    // the installed sink points at one particular object.
    LanguageAssets(const LanguageAssets&) = delete;
    LanguageAssets& operator=(const LanguageAssets&) = delete;

    void Write(const std::string& fileName, std::string_view content) {
        // Binary mode keeps line endings exactly as given. The temporary stream closes at the end
        // of the statement, so the file is complete when Write returns.
        std::ofstream(folder_ / "Language" / fileName, std::ios::binary) << content;
    }

    std::vector<std::pair<engine::Log::Level, std::string>> logged;

private:
    std::filesystem::path folder_;
    std::vector<std::string> previousRoots_;
    engine::Log::Sink previousSink_;
};
