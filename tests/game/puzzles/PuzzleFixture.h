#pragma once
// A bare engine stepped at the fixed 1/60 s, for the shared puzzle mechanics that move parts.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/setup/EngineSetup.h"

#include <gtest/gtest.h>

struct PuzzleFixture : ::testing::Test {
    static constexpr float DT = 1.0f / 60.0f;
    engine::Engine engine;

    void SetUp() override { engine::ConnectEngineServices(engine); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(DT);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / DT + 0.5f)); }
};
