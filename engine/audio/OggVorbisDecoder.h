#pragma once

#include "engine/audio/PcmData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// What an Ogg Vorbis stream holds, read from its headers without decoding it.
struct OggVorbisInfo {
    int channels = 0;
    int sampleRate = 0;
    size_t frames = 0;
};

struct OggVorbisProbe {
    std::optional<OggVorbisInfo> info;
    std::string error;
};

// Ogg Vorbis, mono or stereo.  Probing reads the headers and the last page's position, a
// thousandth of the cost of decoding a minute of music.
bool LooksLikeOgg(std::span<const uint8_t> bytes);
OggVorbisProbe ProbeOggVorbis(std::span<const uint8_t> bytes);
DecodeResult DecodeOggVorbis(std::span<const uint8_t> bytes);

} // namespace engine
