/*
 * Turns the bytes of a WAV file into interleaved 16-bit samples. DecodeWav walks the chunks for
 * the first fmt and the first data body, lets CheckFormat refuse what cannot be converted, cuts
 * the data to whole frames and hands it to ConvertSamples. That order matters, since the later
 * steps divide by sizes that CheckFormat has shown to be non-zero. Numbers are put together byte
 * by byte as little-endian, whatever the host's byte order.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 768000;

uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct WavFormat {
    uint16_t encoding = 0; // kFormatPcm or kFormatFloat once resolved
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
};

// Returns an empty string when the format can be converted, otherwise the reason. After a failure,
// out may be partly filled.
std::string CheckFormat(std::span<const uint8_t> chunk, WavFormat& out) {
    if (chunk.size() < 16)
        return "fmt chunk too short";
    out.encoding = ReadU16(chunk.data());
    out.channels = ReadU16(chunk.data() + 2);
    // The cap of 768001 keeps a huge rate from turning negative in the cast, yet leaves it over
    // the limit, so the range check below still refuses it.
    out.sampleRate = static_cast<int>(std::min<uint32_t>(ReadU32(chunk.data() + 4), kMaxSampleRate + 1));
    out.blockAlign = ReadU16(chunk.data() + 12);
    out.bitsPerSample = ReadU16(chunk.data() + 14);
    if (out.encoding == kFormatExtensible) {
        // The real encoding is the first two bytes of the sub-format GUID.
        if (chunk.size() < 26)
            return "extensible fmt chunk too short";
        out.encoding = ReadU16(chunk.data() + 24);
    }
    if (out.encoding != kFormatPcm && out.encoding != kFormatFloat)
        return "unsupported encoding " + std::to_string(out.encoding) + " (PCM or float only)";
    if (out.channels < 1 || out.channels > 2)
        return "unsupported channel count " + std::to_string(out.channels) + " (mono or stereo only)";
    if (out.sampleRate < 1 || out.sampleRate > kMaxSampleRate)
        return "invalid sample rate";
    const bool supported = out.encoding == kFormatPcm ? (out.bitsPerSample == 8 || out.bitsPerSample == 16)
                                                      : out.bitsPerSample == 32;
    if (!supported)
        return "unsupported sample size " + std::to_string(out.bitsPerSample) + " bits";
    // For 16-bit stereo this must be 2 * 16 / 8 = 4 bytes. DecodeWav cuts the data by blockAlign
    // while ConvertSamples steps by bitsPerSample, so the two have to agree.
    if (out.blockAlign != out.channels * out.bitsPerSample / 8)
        return "inconsistent block alignment";
    return {};
}

int16_t FromFloat(float v) {
    if (!std::isfinite(v))
        return 0;
    // Full scale is 32767 on both sides, so -1 becomes -32767 and 0.5 becomes 16384. Clamping
    // first keeps louder input from overflowing the 16 bits.
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

std::vector<int16_t> ConvertSamples(const WavFormat& format, std::span<const uint8_t> data) {
    const size_t count = data.size() / static_cast<size_t>(format.bitsPerSample / 8);
    std::vector<int16_t> samples(count);
    const uint8_t* p = data.data();
    for (size_t i = 0; i < count; ++i) {
        if (format.encoding == kFormatFloat) {
            float v;
            const uint32_t bits = ReadU32(p + i * 4);
            std::memcpy(&v, &bits, sizeof v);
            samples[i] = FromFloat(v);
        } else if (format.bitsPerSample == 16) {
            samples[i] = static_cast<int16_t>(ReadU16(p + i * 2));
        } else {
            // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            samples[i] = static_cast<int16_t>((static_cast<int>(p[i]) - 128) * 256);
        }
    }
    return samples;
}

} // namespace

bool LooksLikeWav(std::span<const uint8_t> bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

DecodeResult DecodeWav(std::span<const uint8_t> bytes) {
    if (!LooksLikeWav(bytes))
        return DecodeResult::Fail("not a RIFF/WAVE file");

    std::span<const uint8_t> fmtChunk;
    std::span<const uint8_t> dataChunk;
    bool haveFmt = false;
    bool haveData = false;
    size_t offset = 12;
    // The two chunks may come in either order, and other chunks are skipped. The walk ends once
    // both are found.
    while (offset + 8 <= bytes.size() && !(haveFmt && haveData)) {
        const uint8_t* header = bytes.data() + offset;
        const size_t declared = ReadU32(header + 4);
        const size_t available = bytes.size() - offset - 8;
        const std::span<const uint8_t> body = bytes.subspan(offset + 8, std::min(declared, available));
        if (std::memcmp(header, "fmt ", 4) == 0 && !haveFmt) {
            fmtChunk = body;
            haveFmt = true;
        } else if (std::memcmp(header, "data", 4) == 0 && !haveData) {
            dataChunk = body;
            haveData = true;
        }
        // The body was cut to the bytes present, so nothing can follow it; what was found so far
        // is still used.
        if (declared > available)
            break;
        // A body of 5 bytes moves the offset by 8 + 5 + 1 = 14.
        offset += 8 + declared + (declared & 1); // chunks are padded to an even size
    }
    if (!haveFmt)
        return DecodeResult::Fail("no fmt chunk");
    if (!haveData)
        return DecodeResult::Fail("no data chunk");

    WavFormat format;
    if (std::string error = CheckFormat(fmtChunk, format); !error.empty())
        return DecodeResult::Fail(std::move(error));

    // Rounds down, dropping a partial last frame: 10 bytes at 4 bytes a frame give 2 frames, and
    // only the first 8 bytes are converted.
    const size_t frames = dataChunk.size() / static_cast<size_t>(format.blockAlign);
    if (frames == 0)
        return DecodeResult::Fail("no audio frames");

    PcmData pcm;
    pcm.channels = format.channels;
    pcm.sampleRate = format.sampleRate;
    pcm.samples = ConvertSamples(format, dataChunk.first(frames * static_cast<size_t>(format.blockAlign)));
    return {std::move(pcm), {}};
}

} // namespace engine
