#include "engine/audio/OggVorbisDecoder.h"

#include <climits>
#include <cstring>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

// The decoder takes all its memory from a buffer we give it, grown until the stream fits.
// Besides capping what a damaged file can claim, this avoids the decoder's heap clean-up after
// a failed set-up, which frees pointers it never wrote.
constexpr int kFirstArenaBytes = 512 * 1024;
constexpr int kMaxArenaBytes = 64 * 1024 * 1024;

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The first `count` packets of the stream's first pages, joined from their segments.
std::vector<std::vector<uint8_t>> FirstPackets(std::span<const uint8_t> bytes, size_t count) {
    std::vector<std::vector<uint8_t>> packets(1);
    size_t offset = 0;
    while (offset + 27 <= bytes.size() && std::memcmp(bytes.data() + offset, "OggS", 4) == 0) {
        const size_t segments = bytes[offset + 26];
        size_t body = offset + 27 + segments;
        if (body > bytes.size())
            break;
        for (size_t s = 0; s < segments; ++s) {
            const size_t length = bytes[offset + 27 + s];
            if (body + length > bytes.size())
                return packets;
            packets.back().insert(packets.back().end(), bytes.begin() + static_cast<ptrdiff_t>(body),
                                  bytes.begin() + static_cast<ptrdiff_t>(body + length));
            body += length;
            if (length < 255) { // a short segment ends its packet
                if (packets.size() == count)
                    return packets;
                packets.emplace_back();
            }
        }
        offset = body;
    }
    return packets;
}

// The comment header counts its strings and their lengths with 32-bit numbers the decoder
// trusts; a damaged count makes it write far past what it allocated.  Every count must fit
// in the packet that holds it.
bool CommentHeaderIsConsistent(std::span<const uint8_t> bytes) {
    const auto packets = FirstPackets(bytes, 2);
    if (packets.size() < 2)
        return false;
    const std::vector<uint8_t>& header = packets[1];
    size_t at = 7; // packet type 3 and "vorbis"
    if (header.size() < at || header[0] != 3 || std::memcmp(header.data() + 1, "vorbis", 6) != 0)
        return false;
    auto skipString = [&] {
        if (header.size() - at < 4)
            return false;
        const size_t length = ReadU32(header.data() + at);
        at += 4;
        if (header.size() - at < length)
            return false;
        at += length;
        return true;
    };
    if (!skipString() || header.size() - at < 4)
        return false;
    const size_t comments = ReadU32(header.data() + at);
    at += 4;
    for (size_t i = 0; i < comments; ++i)
        if (!skipString())
            return false;
    return at < header.size(); // the framing byte
}

struct CloseVorbis {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

} // namespace

bool LooksLikeOgg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

DecodeResult DecodeOggVorbis(std::span<const uint8_t> bytes) {
    if (!LooksLikeOgg(bytes))
        return DecodeResult::Fail("not an Ogg stream");
    if (bytes.size() > static_cast<size_t>(INT_MAX))
        return DecodeResult::Fail("Ogg stream too large");
    if (!CommentHeaderIsConsistent(bytes))
        return DecodeResult::Fail("damaged Vorbis headers");

    std::vector<char> arena;
    std::unique_ptr<stb_vorbis, CloseVorbis> vorbis;
    int error = VORBIS_outofmem;
    for (int size = kFirstArenaBytes; !vorbis && error == VORBIS_outofmem && size <= kMaxArenaBytes;
         size *= 2) {
        arena.assign(static_cast<size_t>(size), 0);
        const stb_vorbis_alloc alloc{arena.data(), size};
        vorbis.reset(stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, &alloc));
    }
    if (!vorbis)
        return DecodeResult::Fail(error == VORBIS_outofmem ? "Vorbis set-up too large"
                                                           : "not a readable Ogg Vorbis stream");

    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels < 1 || info.channels > 2)
        return DecodeResult::Fail("unsupported channel count " + std::to_string(info.channels) +
                                  " (mono or stereo only)");
    if (info.sample_rate < 1 || info.sample_rate > static_cast<unsigned>(INT_MAX))
        return DecodeResult::Fail("invalid sample rate");

    PcmData pcm;
    pcm.channels = info.channels;
    pcm.sampleRate = static_cast<int>(info.sample_rate);
    std::vector<short> chunk(4096 * static_cast<size_t>(info.channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0)
            break;
        pcm.samples.insert(pcm.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    }
    if (pcm.samples.empty())
        return DecodeResult::Fail("no audio frames");
    return {std::move(pcm), {}};
}

} // namespace engine
