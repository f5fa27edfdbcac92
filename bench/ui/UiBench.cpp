// Cost of the UI's layout pass and of collecting its draw items with the game's own screens up
// (the start screen, the HUD and every window, built but hidden), headless.  The frame driver
// runs the layout pass twice per drawn frame (after the step and before collecting), so this
// is what that second pass costs.
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UiDrawItems.h"
#include "game/setup/GameSetup.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// The game after start-up, at the start screen.
class StartedGame {
public:
    StartedGame() {
        Resources::SetRoots({TM_BINARY_DIR "/assets", TM_SOURCE_DIR "/assets"});
        Screen::SetSize(1280, 720);
        JavaBridge::SetFactory(JavaBridge::DesktopFactory(2));
        GameSetup::RegisterAllComponents();
        ConnectEngineServices(engine);
        MaterialLibrary::Global().LoadFromAssets();
        engine.scenes().SetBuildList(GameSetup::BuildList());
        engine.scenes().LoadSceneAsync(0, LoadSceneMode::Single);
        for (int i = 0; i < 180; ++i)
            engine.Step(1 / 60.f);
    }
    bool up() { return !engine.Service<CanvasRegistry>().SortedRoots().empty(); }
    Engine engine;
};

void BM_LayoutPass(benchmark::State& state) {
    StartedGame game;
    if (!game.up()) {
        state.SkipWithError("the start screen did not come up");
        return;
    }
    auto& canvases = game.engine.Service<CanvasRegistry>();
    for (auto _ : state)
        canvases.Refresh();
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

void BM_UiDrawItems(benchmark::State& state) {
    StartedGame game;
    if (!game.up()) {
        state.SkipWithError("the start screen did not come up");
        return;
    }
    std::vector<draw::UiItem> items;
    for (auto _ : state) {
        items.clear();
        AppendUiDrawItems(game.engine, items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_UiDrawItems)->Unit(benchmark::kMicrosecond);

void BM_GameStep(benchmark::State& state) {
    StartedGame game;
    if (!game.up()) {
        state.SkipWithError("the start screen did not come up");
        return;
    }
    for (auto _ : state)
        game.engine.Step(1 / 60.f);
}
BENCHMARK(BM_GameStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
