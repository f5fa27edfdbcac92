#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved signed 16-bit samples, one or two channels.  Everything is brought
// to this one layout because every backend can play it as it is.
struct PcmData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

// The outcome of decoding: the sound, or why there is none.
struct DecodeResult {
    std::optional<PcmData> pcm;
    std::string error;

    static DecodeResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

} // namespace engine
