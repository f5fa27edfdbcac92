// One save rewrite as the game does it on every progress change: encode, write a temporary file,
// sync it, rename it over the old one, sync the folder.  The syncs dominate, so the figure depends
// on the disk it runs on; run it on the device's data partition to learn what a save costs there.
#include "game/core/SaveLoad.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

GameData SomeProgress() {
    GameData record;
    record.lastCompleteLevel = 7;
    record.hints = 12;
    record.memories[4] = 1;
    return record;
}

void BM_SaveRewrite(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "tm-bench-save-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const GameData record = SomeProgress();
    for (auto _ : state) {
        if (!SaveLoad::Write(folder, record)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveRewrite)->Unit(benchmark::kMicrosecond);

void BM_SaveEncode(benchmark::State& state) {
    const GameData record = SomeProgress();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLoad::Encode(record));
}
BENCHMARK(BM_SaveEncode);

void BM_SaveDecode(benchmark::State& state) {
    const auto bytes = SaveLoad::Encode(SomeProgress());
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLoad::Decode(bytes));
}
BENCHMARK(BM_SaveDecode);

} // namespace
