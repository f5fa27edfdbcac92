#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// 500 endless tweens of the kinds a busy level runs at once, stepped a frame at a time.
void BM_FiveHundredRunningTweens(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 500; ++i) {
        Transform* t = GameObject::Create("t" + std::to_string(i))->transform();
        const float d = 0.5f + static_cast<float>(i % 7) * 0.1f;
        switch (i % 5) {
        case 0:
            Tween::MoveLocal(t, {1, 2, 3}, d).SetEase(Ease::InOutCubic).SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            Tween::Spin(t, kUp, d);
            break;
        case 2:
            Tween::Scale(t, 1.5f, d).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
            break;
        case 3:
            Tween::Path(t, {{1, 0, 0}, {1, 0, 1}, {0, 1, 1}}, d, {.closed = true, .orientToPath = true})
                .SetLoops(-1);
            break;
        case 4:
            Sequence::Create(t)
                .Append(Tween::MoveLocalY(t, 1, d).SetEase(Ease::OutCubic))
                .Append(Tween::MoveLocalY(t, 0, d).SetEase(Ease::InCubic))
                .SetLoops(-1);
            break;
        }
    }
    for (auto _ : state)
        engine.Step(1 / 60.f);
    state.SetLabel("time per frame");
}
BENCHMARK(BM_FiveHundredRunningTweens)->Unit(benchmark::kMicrosecond);

} // namespace
