/*
 * Shared helpers for the prop tests: two guards that change global engine state and put it back
 * when they go out of scope, and a listing of prefab names.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "game/setup/GameSetup.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace propstest {

// Adjacent literals are joined at compile time, so TM_SOURCE_DIR must expand to a string literal.
const std::filesystem::path kAssets = TM_SOURCE_DIR "/assets";

// The game's own asset folder with every component type and the shared materials known.
class GameAssets {
public:
    // The old roots are saved in the initialiser list, before the body replaces them. The
    // destructor restores only the roots; registered components and loaded materials stay.
    GameAssets() : previous_(engine::Resources::roots()) {
        engine::Resources::SetRoots({kAssets.string()});
        GameSetup::RegisterAllComponents();
        engine::MaterialLibrary::Global().LoadFromAssets();
    }
    ~GameAssets() { engine::Resources::SetRoots(previous_); }
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

private:
    std::vector<std::string> previous_;
};

// Warnings and errors of the engine log while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink holds a pointer to this object, which is why copying is deleted and the
        // destructor must put the former sink back.
        previous_ = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            if (level != engine::Log::Level::Info)
                lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

// Prefab names ("props/Crate") of every file in assets/prefabs/<folder>, sorted.
inline std::vector<std::string> PrefabsIn(const std::string& folder) {
    const std::string suffix = ".prefab.json";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "prefabs" / folder)) {
        const std::string file = entry.path().filename().string();
        // The strict size test skips a file named just ".prefab.json", which would give an empty
        // prop name.
        if (file.size() > suffix.size() && file.ends_with(suffix))
            names.push_back(folder + "/" + file.substr(0, file.size() - suffix.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace propstest
