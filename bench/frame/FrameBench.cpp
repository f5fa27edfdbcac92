// Cost of one frame of the headless core with a level-sized scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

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

// A level-sized scene: 2,000 objects with behaviours, 500 running tweens, 200 colliders of
// which a tenth move every frame, and a pointer ray cast per frame.
void BM_LevelSizedFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = GameObject::Create("o" + std::to_string(i));
        go->transform()->SetPosition({static_cast<float>(i % 50), 0, static_cast<float>(i / 50)});
        go->AddComponent<Spinner>();
        if (i < 500)
            Tween::MoveLocalY(go->transform(), 1.0f, 2.0f).SetLoops(-1, LoopType::Yoyo);
        if (i % 10 == 0)
            go->AddComponent<BoxCollider>();
    }
    GameObject* cam = GameObject::Create("cam");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    cam->transform()->SetPosition({25, 20, -10});
    cam->transform()->LookAt({25, 0, 20});
    engine.Step(1 / 60.f);
    for (auto _ : state) {
        engine.Step(1 / 60.f);
        benchmark::DoNotOptimize(Physics::Raycast(camera->ScreenPointToRay({960, 540}), 100));
    }
}
BENCHMARK(BM_LevelSizedFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
