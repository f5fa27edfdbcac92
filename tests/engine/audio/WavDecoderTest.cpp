/*
 * Builds small WAV files in memory with WavBuilder, passes them to DecodeWav and compares the
 * samples, or checks that the file is refused. A good file sets result.pcm, and the success tests
 * assert that before reading through it, printing result.error when it is missing. 8-bit, 16-bit
 * and float input are all expected to come out as signed 16-bit samples.
 */
#include "engine/audio/WavDecoder.h"

#include "tests/engine/audio/TestSounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::WavBuilder;

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;

// Only the low eight bits of each value are kept, so 256 would turn into 0; entries belong in 0 to
// 255.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

TEST(WavDecoder, EightBitUnsignedIsCentredOnZero) {
    auto wav = WavBuilder().Format(kPcm, 1, 8000, 8).Chunk("data", Bytes({0, 128, 255})).Build();
    DecodeResult result = DecodeWav(wav);
    ASSERT_TRUE(result.pcm) << result.error;
    EXPECT_EQ(result.pcm->channels, 1);
    EXPECT_EQ(result.pcm->sampleRate, 8000);
    // The expected values are (byte - 128) * 256: 0 gives -32768, 128 gives 0, and 255 gives 127 *
    // 256 = 32512 rather than 32767.
    EXPECT_EQ(result.pcm->samples, (std::vector<int16_t>{-32768, 0, 32512}));
}

TEST(WavDecoder, SixteenBitStereoKeepsInterleavedSamples) {
    std::vector<uint8_t> data;
    for (int16_t v : {1000, -1000, 32767, -32768})
        WavBuilder::Put16(data, static_cast<uint16_t>(v));
    auto wav = WavBuilder().Format(kPcm, 2, 44100, 16).Chunk("data", data).Build();
    DecodeResult result = DecodeWav(wav);
    ASSERT_TRUE(result.pcm) << result.error;
    EXPECT_EQ(result.pcm->channels, 2);
    EXPECT_EQ(result.pcm->samples, (std::vector<int16_t>{1000, -1000, 32767, -32768}));
}

TEST(WavDecoder, FloatIsScaledAndClampedAndNanIsSilence) {
    std::vector<uint8_t> data;
    for (float v : {0.5f, -1.0f, 3.0f, std::nanf("")})
        WavBuilder::PutFloat(data, v);
    auto plain = WavBuilder().Format(kFloat, 1, 48000, 32).Chunk("data", data).Build();

    // The extensible header names the encoding in its sub-format instead.
    std::vector<uint8_t> fmt;
    // 0xFFFE marks the extensible layout. Its 16 basic bytes, the 2-byte extension size and the 22
    // extension bytes (2 valid bits, 4 mask, 16 GUID) make the 40 bytes that the resize below
    // completes.
    WavBuilder::Put16(fmt, 0xFFFE);
    WavBuilder::Put16(fmt, 1);
    WavBuilder::Put32(fmt, 48000);
    WavBuilder::Put32(fmt, 48000 * 4);
    WavBuilder::Put16(fmt, 4);
    WavBuilder::Put16(fmt, 32);
    WavBuilder::Put16(fmt, 22);     // extension size
    WavBuilder::Put16(fmt, 32);     // valid bits
    WavBuilder::Put32(fmt, 0x4);    // channel mask
    WavBuilder::Put16(fmt, kFloat); // sub-format GUID, first two bytes
    fmt.resize(fmt.size() + 14, 0);
    auto extensible = WavBuilder().Chunk("fmt ", fmt).Chunk("data", data).Build();

    for (const auto& wav : {plain, extensible}) {
        DecodeResult result = DecodeWav(wav);
        ASSERT_TRUE(result.pcm) << result.error;
        // The scale is 32767 with rounding: 0.5 gives 16383.5 and so 16384, and -1 gives -32767,
        // not -32768. 3.0 is clamped to full scale, and NaN, which no comparison would clamp, has
        // to become 0. Both headers carry the same data and must agree.
        EXPECT_EQ(result.pcm->samples, (std::vector<int16_t>{16384, -32767, 32767, 0}));
    }
}

TEST(WavDecoder, SkipsOtherChunksIncludingOddSizedOnes) {
    std::vector<uint8_t> data;
    WavBuilder::Put16(data, 7);
    // RIFF chunks start on even offsets, so the 3-byte LIST chunk takes up 4 bytes of body. A
    // reader that steps over 3 would look for the next chunk id one byte early and find neither
    // the format nor the data.
    auto wav = WavBuilder()
                   .Chunk("LIST", Bytes({1, 2, 3}))
                   .Format(kPcm, 1, 22050, 16)
                   .Chunk("fact", Bytes({0, 0, 0, 0}))
                   .Chunk("data", data)
                   .Build();
    DecodeResult result = DecodeWav(wav);
    ASSERT_TRUE(result.pcm) << result.error;
    EXPECT_EQ(result.pcm->samples, (std::vector<int16_t>{7}));
}

TEST(WavDecoder, DataChunkLongerThanTheFileIsReadToTheLastWholeFrame) {
    // Five bytes of 16-bit stereo is one whole frame and a torn one.
    auto wav =
        WavBuilder().Format(kPcm, 2, 8000, 16).Chunk("data", Bytes({1, 0, 2, 0, 9}), 0xFFFFFFF0u).Build();
    DecodeResult result = DecodeWav(wav);
    ASSERT_TRUE(result.pcm) << result.error;
    // A stereo frame takes 4 bytes, so 5 / 4 leaves one frame: bytes 1, 0 and 2, 0 read as
    // little-endian 1 and 2, and the 9 is dropped. The declared size is close to the 32-bit limit,
    // so adding it to an offset in 32 bits would wrap.
    EXPECT_EQ(result.pcm->samples, (std::vector<int16_t>{1, 2}));
}

TEST(WavDecoder, RefusesWhatItCannotPlay) {
    const auto someData = Bytes({0, 0, 0, 0});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Each case spoils one thing. The 24-bit and three-channel files hold exactly one whole frame
    // (3 and 6 bytes), so their refusal has to come from the format and not from a torn frame.
    const Case cases[] = {
        {"empty", {}},
        {"not RIFF", Bytes({'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0})},
        {"no fmt", WavBuilder().Chunk("data", someData).Build()},
        {"no data", WavBuilder().Format(kPcm, 1, 8000, 16).Build()},
        {"empty data", WavBuilder().Format(kPcm, 1, 8000, 16).Chunk("data", {}).Build()},
        {"short fmt", WavBuilder().Chunk("fmt ", Bytes({1, 0, 1, 0})).Chunk("data", someData).Build()},
        {"24-bit", WavBuilder().Format(kPcm, 1, 8000, 24).Chunk("data", Bytes({0, 0, 0})).Build()},
        {"16-bit float", WavBuilder().Format(kFloat, 1, 8000, 16).Chunk("data", someData).Build()},
        {"ADPCM", WavBuilder().Format(2, 1, 8000, 4).Chunk("data", someData).Build()},
        {"three channels",
         WavBuilder().Format(kPcm, 3, 8000, 16).Chunk("data", Bytes({0, 0, 0, 0, 0, 0})).Build()},
        {"no channels", WavBuilder().Format(kPcm, 0, 8000, 16).Chunk("data", someData).Build()},
        {"zero rate", WavBuilder().Format(kPcm, 1, 0, 16).Chunk("data", someData).Build()},
        {"absurd rate", WavBuilder().Format(kPcm, 1, 0xFFFFFFFFu, 16).Chunk("data", someData).Build()},
    };
    for (const Case& c : cases) {
        DecodeResult result = DecodeWav(c.bytes);
        // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the label
        // tells which one failed. A refusal must also explain itself through a non-empty error.
        EXPECT_FALSE(result.pcm) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
    }
}

TEST(WavDecoder, RefusesABlockAlignThatDisagreesWithTheSampleSize) {
    std::vector<uint8_t> fmt;
    WavBuilder::Put16(fmt, kPcm);
    WavBuilder::Put16(fmt, 2);
    WavBuilder::Put32(fmt, 8000);
    // The byte rate agrees with the true frame size, 2 channels * 2 bytes = 4, and the data is one
    // whole frame. That leaves the block align below as the only field in conflict.
    WavBuilder::Put32(fmt, 8000 * 4);
    WavBuilder::Put16(fmt, 1); // should be 4
    WavBuilder::Put16(fmt, 16);
    auto wav = WavBuilder().Chunk("fmt ", fmt).Chunk("data", Bytes({0, 0, 0, 0})).Build();
    EXPECT_FALSE(DecodeWav(wav).pcm);
}

} // namespace
} // namespace engine
