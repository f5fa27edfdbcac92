/*
 * Loads WAV and Ogg clips from files and from memory, and checks their format, sound, caching and
 * handling of damage. Decoded tones are judged by measurement, counting zero crossings for pitch
 * and taking the peak for loudness, so no reference samples are needed. A clip gives its length
 * before its samples are decoded, so tests that compare the two read frames() before calling
 * samples(). Failed loads give a null clip and a log line, which a CapturedLog collects while it
 * is in scope.
 */
#include "engine/audio/AudioClipCache.h"
#include "tests/engine/audio/TestSounds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::CapturedLog;
using testing::SmallWav;
using testing::WavBuilder;

const std::string kData = std::string(TM_SOURCE_DIR) + "/tests/engine/audio/data/";

class AudioClipFiles : public ::testing::Test {
protected:
    // Named after the running test, so that the tests of this fixture do not write into each
    // other's folders.
    testing::TempAssetFolder assets{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// Number of sign changes from negative to positive, per channel: a tone's frequency times its length.
int RisingZeroCrossings(const AudioClip& clip, int channel) {
    int crossings = 0;
    const auto& s = clip.samples();
    // Samples are interleaved, so frame f of a channel is at f * channels + channel. Starting at 1
    // gives each frame a predecessor, and an empty clip yields 0.
    for (size_t f = 1; f < clip.frames(); ++f)
        if (s[(f - 1) * clip.channels() + channel] < 0 && s[f * clip.channels() + channel] >= 0)
            ++crossings;
    return crossings;
}

int16_t Peak(const AudioClip& clip) {
    int16_t peak = 0;
    for (int16_t v : clip.samples())
        peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
    return peak;
}

TEST_F(AudioClipFiles, WavFileGivesItsFormatLengthAndName) {
    auto clip = AudioClip::Load(assets.Write("Click.wav", SmallWav()));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Click");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->frames(), 441u);
    // 441 frames at 44100 per second are 0.01 s.
    EXPECT_DOUBLE_EQ(clip->length(), 0.01);
}

TEST(AudioClipOgg, MonoToneDecodesToItsRateLengthPitchAndLoudness) {
    // Made with: sox -n -r 22050 -c 1 tone440_mono_22050.ogg synth 0.25 sine 440 vol 0.5
    auto clip = AudioClip::Load(kData + "tone440_mono_22050.ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tone440_mono_22050");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_NEAR(clip->length(), 0.25, 0.005);
    const size_t promised = clip->frames(); // from the headers, before decoding
    // 440 Hz for 0.25 s gives 110 cycles, each with one rising crossing. The margin of 2 allows
    // for the ends of the lossy recording.
    EXPECT_NEAR(RisingZeroCrossings(*clip, 0), 110, 2);
    EXPECT_EQ(clip->frames(), promised);
    EXPECT_EQ(clip->samples().size(), promised);
    EXPECT_NEAR(Peak(*clip) / 32767.0, 0.5, 0.05);
}

TEST(AudioClipOgg, StereoKeepsEachChannel) {
    // Made with: sox -n -r 44100 -c 2 tone440_880_stereo_44100.ogg synth 0.1 sine 440 sine 880
    auto clip = AudioClip::Load(kData + "tone440_880_stereo_44100.ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_NEAR(clip->length(), 0.1, 0.005);
    // In 0.1 s, 440 Hz gives 44 crossings and 880 Hz gives 88, so swapped or mixed channels would
    // fail.
    EXPECT_NEAR(RisingZeroCrossings(*clip, 0), 44, 2);
    EXPECT_NEAR(RisingZeroCrossings(*clip, 1), 88, 2);
}

TEST_F(AudioClipFiles, MissingOrBrokenFilesGiveNullAndOneLogLineEach) {
    std::vector<uint8_t> brokenOgg;
    {
        std::ifstream in(kData + "tone440_mono_22050.ogg", std::ios::binary);
        brokenOgg.assign(std::istreambuf_iterator<char>(in), {});
        // The first 40 bytes are kept, so the Ogg signature is intact and the damage is met
        // further in.
        std::fill(brokenOgg.begin() + 40, brokenOgg.end(), uint8_t{0x5A});
    }
    std::vector<uint8_t> cutWav = SmallWav();
    // A plain PCM WAV needs 44 bytes for its headers, so the cut falls before any sample.
    cutWav.resize(30);
    const std::string cases[] = {
        (assets.path / "nothing-here.wav").string(),
        assets.path.string(), // a folder, not a file
        assets.Write("empty.wav", {}),
        assets.Write("text.ogg", {'h', 'e', 'l', 'l', 'o'}),
        assets.Write("broken.ogg", brokenOgg),
        assets.Write("cut.wav", cutWav),
    };
    for (const std::string& path : cases) {
        // A new log for each path, so the count of one line belongs to this file alone.
        CapturedLog log;
        EXPECT_FALSE(AudioClip::Load(path)) << path;
        ASSERT_EQ(log.lines.size(), 1u) << path;
        EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    }
}

TEST_F(AudioClipFiles, CacheFindsClipsByResourcePathOnceAndRemembersFailures) {
    assets.Write("Sounds/Whoosh.wav", SmallWav());
    assets.Write("Music/Theme.ogg", SmallWav()); // told apart by contents, not by name
    AudioClipCache cache;
    auto whoosh = cache.Load("Sounds/Whoosh");
    ASSERT_TRUE(whoosh);
    EXPECT_EQ(whoosh->name(), "Whoosh");
    // Pointer equality shows that the second call returned the cached clip and did not load it
    // again.
    EXPECT_EQ(cache.Load("Sounds/Whoosh"), whoosh);
    EXPECT_TRUE(cache.Load("Music/Theme"));

    CapturedLog log;
    for (const char* missing : {"Sounds/nothing", "../outside", "/etc/passwd", ""}) {
        EXPECT_FALSE(cache.Load(missing));
        EXPECT_FALSE(cache.Load(missing));
    }
    // Eight failing calls leave four lines: the second request for each name is answered from the
    // remembered failure, without logging again.
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_NE(log.lines[0].find("Sounds/nothing"), std::string::npos) << log.lines[0];

    cache.Clear();
    // The test still holds the old clip, so a newly loaded one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(cache.Load("Sounds/Whoosh"), whoosh);
}

TEST(AudioClipBytes, DamagedFilesNeverCrashTheDecoders) {
    std::vector<uint8_t> ogg;
    {
        std::ifstream in(kData + "tone440_mono_22050.ogg", std::ios::binary);
        ogg.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<uint8_t> pcm(64, 0x40);
    const auto wav = WavBuilder().Format(1, 2, 44100, 16).Chunk("data", pcm).Build();

    CapturedLog log; // the refusals are expected
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const auto& original : {ogg, wav}) {
        // The stride keeps the count to 97 prefixes at most, whatever the file's size, and starts
        // with an empty one. A file under 97 bytes is cut at each length.
        for (size_t cut = 0; cut < original.size(); cut += 1 + original.size() / 97)
            AudioClip::FromBytes("cut", std::span(original).first(cut));
        for (int round = 0; round < 200; ++round) {
            std::vector<uint8_t> damaged = original;
            for (int flips = 0; flips < 4; ++flips)
                damaged[next() % damaged.size()] ^= static_cast<uint8_t>(1u << (next() % 8));
            // A few flipped bits may leave a file that still loads. Decoding may then find fewer
            // frames than the headers promised, but not more.
            if (auto clip = AudioClip::FromBytes("damaged", damaged)) {
                const size_t promised = clip->frames();
                EXPECT_EQ(clip->samples().size(), clip->frames() * static_cast<size_t>(clip->channels()));
                EXPECT_LE(clip->frames(), promised);
            }
        }
    }
}

} // namespace
} // namespace engine
