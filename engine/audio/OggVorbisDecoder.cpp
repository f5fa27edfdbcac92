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

// An open decoder with the memory it lives in.
struct OpenStream {
    std::vector<char> arena;
    std::unique_ptr<stb_vorbis, CloseVorbis> vorbis;
    stb_vorbis_info info{};
    std::string error;
};

OpenStream Open(std::span<const uint8_t> bytes) {
    OpenStream stream;
    if (!LooksLikeOgg(bytes)) {
        stream.error = "not an Ogg stream";
        return stream;
    }
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        stream.error = "Ogg stream too large";
        return stream;
    }
    if (!CommentHeaderIsConsistent(bytes)) {
        stream.error = "damaged Vorbis headers";
        return stream;
    }
    int error = VORBIS_outofmem;
    for (int size = kFirstArenaBytes; !stream.vorbis && error == VORBIS_outofmem && size <= kMaxArenaBytes;
         size *= 2) {
        stream.arena.assign(static_cast<size_t>(size), 0);
        const stb_vorbis_alloc alloc{stream.arena.data(), size};
        stream.vorbis.reset(
            stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, &alloc));
    }
    if (!stream.vorbis) {
        stream.error =
            error == VORBIS_outofmem ? "Vorbis set-up too large" : "not a readable Ogg Vorbis stream";
        return stream;
    }
    stream.info = stb_vorbis_get_info(stream.vorbis.get());
    if (stream.info.channels < 1 || stream.info.channels > 2)
        stream.error =
            "unsupported channel count " + std::to_string(stream.info.channels) + " (mono or stereo only)";
    else if (stream.info.sample_rate < 1 || stream.info.sample_rate > static_cast<unsigned>(INT_MAX))
        stream.error = "invalid sample rate";
    if (!stream.error.empty())
        stream.vorbis.reset();
    return stream;
}

} // namespace

bool LooksLikeOgg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

OggVorbisProbe ProbeOggVorbis(std::span<const uint8_t> bytes) {
    OpenStream stream = Open(bytes);
    if (!stream.vorbis)
        return {std::nullopt, stream.error};
    const unsigned frames = stb_vorbis_stream_length_in_samples(stream.vorbis.get());
    if (frames == 0)
        return {std::nullopt, "no audio frames"};
    return {OggVorbisInfo{stream.info.channels, static_cast<int>(stream.info.sample_rate), frames}, {}};
}

DecodeResult DecodeOggVorbis(std::span<const uint8_t> bytes) {
    OpenStream stream = Open(bytes);
    if (!stream.vorbis)
        return DecodeResult::Fail(stream.error);
    const int channels = stream.info.channels;
    PcmData pcm;
    pcm.channels = channels;
    pcm.sampleRate = static_cast<int>(stream.info.sample_rate);
    std::vector<short> chunk(4096 * static_cast<size_t>(channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(
            stream.vorbis.get(), channels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0)
            break;
        pcm.samples.insert(pcm.samples.end(), chunk.begin(), chunk.begin() + frames * channels);
    }
    if (pcm.samples.empty())
        return DecodeResult::Fail("no audio frames");
    return {std::move(pcm), {}};
}

} // namespace engine
