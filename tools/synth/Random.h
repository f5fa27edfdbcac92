#pragma once

#include <cstdint>

namespace synth {

// A small seeded generator (splitmix64) so that every build renders the same bytes on every platform;
// the standard distributions are not specified bit for bit.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t nextBits() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double low, double high) { return low + (high - low) * unit(); }
    double bipolar() { return range(-1.0, 1.0); }

    // A fresh generator whose stream does not overlap this one's, for a sub-part of the sound.
    Random fork(uint64_t salt) { return Random(nextBits() ^ (salt * 0xD1B54A32D192ED03ull)); }

private:
    uint64_t state_;
};

} // namespace synth
