// Scene files are authored by hand: whatever their bytes, loading one either builds the scene or
// reports an error, and never crashes or leaks.
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/setup/EngineSetup.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        engine::RegisterEngineComponents();
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        return true;
    }();
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Engine engine;
    std::string error;
    try {
        const auto json = engine::SceneLoader::Parse(text, "fuzz.scene.json");
        engine::SceneLoader::LoadSceneJson(json, "fuzz.scene.json", *engine.scenes().activeScene(), &error);
    } catch (const engine::SceneError&) {
        // A syntax error is a clean refusal.
    }
    for (int i = 0; i < 3; ++i)
        engine.Step(1.0f / 60.0f);
    return 0;
}
