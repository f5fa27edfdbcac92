#pragma once

#include <cstdint>

namespace engine {

// Game time of the running engine.  time is the game time at the start of the current frame.
class Time {
public:
    static double time();
    static float deltaTime();
    static double realtimeSinceStartup();
    static uint64_t frameCount();
};

struct TimeState {
    double time = 0;
    float deltaTime = 0;
    double realtime = 0;
    uint64_t frameCount = 0;
};

} // namespace engine
