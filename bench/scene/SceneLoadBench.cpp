// Cost of building each scene of the build list from its file (read, parse, prefab expansion,
// objects, components and references), as a chapter change pays it behind its fade.
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MaterialLibrary.h"
#include "game/setup/GameSetup.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark has its own engine, and every pass creates and fills the scene afresh from its
// file.
void BM_LoadScene(benchmark::State& state, const std::string& name) {
    engine::Engine engine;
    const auto path = engine::Resources::Resolve("scenes/" + name, {".scene.json"});
    if (!path) {
        state.SkipWithError("scene file missing");
        return;
    }
    for (auto _ : state) {
        engine::Scene* scene = engine.scenes().CreateScene(name);
        std::string error;
        if (!engine::SceneLoader::LoadSceneFile(*path, *scene, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // The unload and the step after it run off the clock, so the figure covers creating and
        // loading the scene alone.
        state.PauseTiming();
        engine.scenes().UnloadSceneAsync(scene);
        engine.Step(1 / 60.f);
        state.ResumeTiming();
    }
}

// The asset roots come first because the materials are then loaded from the assets, and the
// component types are registered before any benchmark loads a scene. The empty log sink keeps log
// lines out of the results.
int Register() {
    engine::Resources::SetRoots({TM_BINARY_DIR "/assets", TM_SOURCE_DIR "/assets"});
    GameSetup::RegisterAllComponents();
    engine::MaterialLibrary::Global().LoadFromAssets();
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    for (const std::string& name : GameSetup::SceneNames())
        benchmark::RegisterBenchmark(("BM_LoadScene/" + name).c_str(), BM_LoadScene, name)
            ->Unit(benchmark::kMillisecond);
    return 0;
}
// Initialising this constant runs Register() before main, so the benchmarks are already registered
// when BENCHMARK_MAIN runs them.
const int registered = Register();

} // namespace

BENCHMARK_MAIN();
