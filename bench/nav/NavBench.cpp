/*
 * Measures the navigation code on a generated floor: building the mesh, finding a path, sampling a
 * position and walking an agent. All four take their geometry from ClutteredFloor. The three query
 * benchmarks build the mesh before their timed loop, so its cost stays out of their results, and
 * they stop with an error if the build fails.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavShapes.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using namespace engine;

// A square floor of side metres with 50 blocks of 1-2 m on a jittered 10 x 5 grid spread over it,
// the same every run.
std::vector<NavSourceMesh> ClutteredFloor(float side = 40.0f) {
    std::vector<NavSourceMesh> sources;
    // The slab is 0.2 thick and centred at -0.1, which puts its top at y = 0. The blocks are 1.5
    // high and centred at 0.75, so they stand exactly on it.
    sources.push_back(MakeNavBox({side, 0.2f, side}, glm::translate(glm::mat4(1.0f), {0, -0.1f, 0}), 0));
    // Only the block positions scale with the floor, not the block sizes: at side 60 the columns
    // are 6 m apart instead of 4, leaving wider gaps.
    const float scale = side / 40.0f;
    uint32_t seed = 12345;
    // A linear congruential generator that relies on 32-bit wraparound. Dropping the low 8 bits
    // leaves 24, which a float holds exactly, so the result is at least 0 and always below 1.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 10; ++col) {
            const glm::vec3 size(1.0f + next(), 1.5f, 1.0f + next());
            const glm::vec3 centre((-18.0f + col * 4.0f + next()) * scale, 0.75f,
                                   (-16.0f + row * 8.0f + next() * 2.0f) * scale);
            sources.push_back(MakeNavBox(size, glm::translate(glm::mat4(1.0f), centre), kNavNotWalkable));
        }
    return sources;
}

void BuildClutteredFloor(benchmark::State& state) {
    const std::vector<NavSourceMesh> sources = ClutteredFloor(static_cast<float>(state.range(0)));
    NavMesh mesh;
    // The same mesh object is rebuilt in every pass, and the check after the loop sees the result
    // of the last one.
    for (auto _ : state)
        benchmark::DoNotOptimize(mesh.Build(sources));
    if (mesh.empty())
        state.SkipWithError("the floor did not build");
}
BENCHMARK(BuildClutteredFloor)->Arg(40)->Arg(60)->Unit(benchmark::kMillisecond);

void FindPathAcrossFloor(benchmark::State& state) {
    NavMesh mesh;
    if (!mesh.Build(ClutteredFloor())) {
        state.SkipWithError("the floor did not build");
        return;
    }
    // Runs corner to corner, 1 m in from the edges of the 40 m floor, so the route has to pass the
    // whole field of blocks.
    for (auto _ : state)
        benchmark::DoNotOptimize(mesh.FindPath({-19, 0, -19}, {19, 0, 19}));
}
BENCHMARK(FindPathAcrossFloor)->Unit(benchmark::kMicrosecond);

void SamplePositionNearFloor(benchmark::State& state) {
    NavMesh mesh;
    if (!mesh.Build(ClutteredFloor())) {
        state.SkipWithError("the floor did not build");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(mesh.SamplePosition({3.3f, 2.0f, 7.1f}, 14.0f));
}
BENCHMARK(SamplePositionNearFloor)->Unit(benchmark::kMicrosecond);

// One frame of an agent walking across the floor: the per-frame cost the game pays.
void AgentStep(benchmark::State& state) {
    NavMesh mesh;
    if (!mesh.Build(ClutteredFloor())) {
        state.SkipWithError("the floor did not build");
        return;
    }
    NavAgent agent(&mesh);
    agent.speed = 2.4f;
    const glm::vec3 ends[2] = {{-19, 0, -19}, {19, 0, 19}};
    int target = 1;
    agent.Warp(ends[0]);
    agent.SetDestination(ends[target]);
    for (auto _ : state) {
        agent.Step(1.0f / 60.0f);
        // Turns the agent round on arrival (1 - target flips between 0 and 1), so it keeps walking
        // however many iterations are run. A path still pending does not count as arrival.
        if (!agent.pathPending() && agent.remainingDistance() == 0.0f) {
            target = 1 - target;
            agent.SetDestination(ends[target]);
        }
    }
}
BENCHMARK(AgentStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
