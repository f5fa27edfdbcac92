// Cost of one frame of the headless core with a level-sized scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Per-frame work of the kind scene components do: read and write a transform.
class Spinner : public Behaviour {
public:
    void Update() override { transform()->SetLocalEulerAngles({0, angle_ += 1.0f, 0}); }

private:
    float angle_ = 0;
};

void BM_FrameWithBehaviours(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    Transform* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("o" + std::to_string(i), i % 10 ? parent : nullptr);
        if (i % 10 == 0)
            parent = go->transform();
        go->AddComponent<Spinner>();
        if (i % 4 == 0)
            go->AddComponent<Behaviour>()->InvokeRepeating("tick", 0.1f, 0.5f, [] {});
    }
    engine.Step(1 / 60.f);
    for (auto _ : state)
        engine.Step(1 / 60.f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
