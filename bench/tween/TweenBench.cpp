/*
 * Measures what one engine step costs while 500 objects are being tweened. Each run builds its own
 * engine, gives every object one tween or sequence of the kind chosen by the benchmark argument,
 * and then times nothing but the steps.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace engine;

namespace {

// The values index the label table and bound the benchmark's range, so all three must change
// together. kMixed has to stay last, because i % kMixed picks among the kinds before it.
enum Kind { kMove, kSpin, kScale, kPath, kSequence, kMixed };

void StartTween(Transform* t, int kind, float d) {
    switch (kind) {
    case kMove:
        Tween::MoveLocal(t, {1, 2, 3}, d).SetEase(Ease::InOutCubic).SetLoops(-1, LoopType::Yoyo);
        break;
    case kSpin:
        Tween::Spin(t, kUp, d);
        break;
    case kScale:
        Tween::Scale(t, 1.5f, d).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
        break;
    case kPath:
        Tween::Path(t, {{1, 0, 0}, {1, 0, 1}, {0, 1, 1}}, d, {.closed = true, .orientToPath = true})
            .SetLoops(-1);
        break;
    case kSequence:
        Sequence::Create(t)
            .Append(Tween::MoveLocalY(t, 1, d).SetEase(Ease::OutCubic))
            .Append(Tween::MoveLocalY(t, 0, d).SetEase(Ease::InCubic))
            .SetLoops(-1);
        break;
    }
}

// 500 endless tweens of one kind (or of every kind in turn), stepped a frame at a time.
void BM_FiveHundredRunningTweens(benchmark::State& state) {
    Engine engine;
    const int kind = static_cast<int>(state.range(0));
    for (int i = 0; i < 500; ++i) {
        Transform* t = GameObject::Create("t" + std::to_string(i))->transform();
        // Durations run from 0.5 to 1.1 seconds, which keeps the tweens from all reaching their
        // ends in the same frame.
        StartTween(t, kind == kMixed ? i % kMixed : kind, 0.5f + static_cast<float>(i % 7) * 0.1f);
    }
    for (auto _ : state)
        engine.Step(1 / 60.f);
    static const char* const names[] = {"moves", "spins", "scales", "paths", "sequences", "mixed"};
    state.SetLabel(std::string(names[kind]) + ", time per frame");
}
BENCHMARK(BM_FiveHundredRunningTweens)->DenseRange(kMove, kMixed)->Unit(benchmark::kMicrosecond);

} // namespace
