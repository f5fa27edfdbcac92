#include "engine/audio/OggVorbisDecoder.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

bool LooksLikeOgg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

DecodeResult DecodeOggVorbis(std::span<const uint8_t> bytes) {
    if (!LooksLikeOgg(bytes))
        return DecodeResult::Fail("not an Ogg stream");
    if (bytes.size() > static_cast<size_t>(INT_MAX))
        return DecodeResult::Fail("Ogg stream too large");

    int channels = 0;
    int sampleRate = 0;
    short* raw = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &sampleRate, &raw);
    std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
    if (frames < 0 || !raw)
        return DecodeResult::Fail("not a readable Ogg Vorbis stream");
    if (channels < 1 || channels > 2)
        return DecodeResult::Fail("unsupported channel count " + std::to_string(channels) +
                                  " (mono or stereo only)");
    if (sampleRate <= 0)
        return DecodeResult::Fail("invalid sample rate");
    if (frames == 0)
        return DecodeResult::Fail("no audio frames");

    PcmData pcm;
    pcm.channels = channels;
    pcm.sampleRate = sampleRate;
    pcm.samples.assign(raw, raw + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    return {std::move(pcm), {}};
}

} // namespace engine
