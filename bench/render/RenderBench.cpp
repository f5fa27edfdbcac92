// Frame time of the GL renderer at 1280 x 720 through SDL's offscreen driver (llvmpipe here):
// a shadowed, fogged floor with N lit boxes, two point lights and a UI panel with text.
//   SDL_VIDEODRIVER=offscreen bench_render
//   LP_NUM_THREADS=2 taskset -c 0,1 bench_render      (software rendering on two cores)
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/mesh/Primitives.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using namespace engine;

// The list names meshes by the ids this registry hands out, so the renderer that draws it must be
// created over the same registry.
draw::DrawList BuildScene(MeshRegistry& meshes, int boxCount) {
    draw::DrawList list;
    list.camera.view = glm::lookAtLH(glm::vec3(0, 14, -24), glm::vec3(0, 0, 2), glm::vec3(0, 1, 0));
    list.camera.projection = glm::perspectiveLH_NO(glm::radians(50.0f), 1280.0f / 720.0f, 0.3f, 200.0f);
    list.ambient = {0.35f, 0.38f, 0.45f};
    list.sun = {.enabled = true,
                .direction = {-0.4f, -1.0f, 0.5f},
                .colour = {1, 0.95f, 0.85f},
                .shadows = true,
                .shadowDistance = 40.0f};
    list.fog = {.enabled = true, .colour = {0.1f, 0.12f, 0.16f}, .start = 25.0f, .end = 60.0f};
    list.pointLights = {{{-5, 2, 0}, {1, 0.6f, 0.3f}, 6, 1}, {{6, 2, 6}, {0.3f, 0.6f, 1}, 6, 1}};

    draw::MeshItem floor;
    floor.mesh = meshes.Add(MakePlane(60, 60, 8));
    floor.material.colour = {0.8f, 0.8f, 0.75f, 1};
    list.meshes.push_back(floor);
    const MeshId box = meshes.Add(MakeBox({0.6f, 0.6f, 0.6f}));
    // The smallest square grid that holds every box: 200 boxes have a root of about 14.14, so 15
    // columns and 225 cells, the last ones left empty. With no boxes side is 0, but then the loop
    // never divides by it.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(boxCount))));
    for (int i = 0; i < boxCount; ++i) {
        // The remainder picks the column and the quotient the row. With side 15, column 0 lands at
        // x = -15 and column 14 at x = 13.
        const float x = (static_cast<float>(i % side) / static_cast<float>(side) - 0.5f) * 30.0f;
        const float z = (static_cast<float>(i / side) / static_cast<float>(side) - 0.5f) * 30.0f;
        draw::MeshItem item;
        item.mesh = box;
        item.world =
            glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.3f + 0.2f * static_cast<float>(i % 3), z));
        // Red steps through seven values and blue through five, so a colour comes back after 35
        // boxes.
        item.material.colour = {0.3f + 0.1f * static_cast<float>(i % 7), 0.4f,
                                0.9f - 0.1f * static_cast<float>(i % 5), 1};
        list.meshes.push_back(item);
    }

    draw::UiImage panel;
    panel.colour = {0.08f, 0.08f, 0.12f, 0.9f};
    panel.rect = {40, 520, 520, 160};
    list.ui.push_back(panel);
    draw::UiText text;
    text.text = "Inventory · Инвентарь · Ελληνικά\nThe quick brown fox jumps over the lazy dog.";
    text.sizePx = 24;
    text.rect = {60, 540, 480, 120};
    list.ui.push_back(text);
    return list;
}

void FrameTime(benchmark::State& state) {
    std::string error;
    auto window = gfx::Window::Open(
        {.title = "bench", .size = {1280, 720}, .offscreen = true, .frameRateCap = 0}, error);
    if (!window) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    MeshRegistry meshes;
    // Needs the window's GL flavour, so the window opens first. Locals are destroyed in reverse
    // order, so the renderer also goes before the registry and the window.
    auto renderer = gfx::Renderer::Create({TM_BINARY_DIR "/assets", window->flavour()}, meshes, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    const draw::DrawList list = BuildScene(meshes, static_cast<int>(state.range(0)));
    renderer->Render(list, window->drawableSize()); // uploads meshes and glyphs outside the timing
    // Keeps the warm-up frame's work from running on into the first timed iteration.
    renderer->WaitUntilDrawn();
    for (auto _ : state) {
        renderer->Render(list, window->drawableSize());
        // GL may queue commands and return early; without this wait the loop could time little
        // more than their submission.
        renderer->WaitUntilDrawn();
        window->Present();
    }
    // kIsRate divides the count by the measured time: 60 iterations in 3 seconds show as 20.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Wall-clock time is used because the CPU time of this thread would miss software rendering done
// on other threads.
BENCHMARK(FrameTime)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
