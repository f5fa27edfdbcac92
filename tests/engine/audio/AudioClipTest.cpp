#include "engine/audio/AudioClipCache.h"
#include "tests/engine/audio/TestSounds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::CapturedAudioLog;
using testing::WavBuilder;

const std::string kData = std::string(TM_SOURCE_DIR) + "/tests/engine/audio/data/";

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tm-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }
    static std::vector<uint8_t> SmallWav() {
        std::vector<uint8_t> data;
        for (int i = 0; i < 441; ++i)
            WavBuilder::Put16(data, static_cast<uint16_t>(i));
        return WavBuilder().Format(1, 1, 44100, 16).Chunk("data", data).Build();
    }

    std::filesystem::path dir_;
};

// Number of sign changes from negative to positive, per channel: a tone's frequency times its length.
int RisingZeroCrossings(const AudioClip& clip, int channel) {
    int crossings = 0;
    const auto& s = clip.samples();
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
    auto clip = AudioClip::Load(Write("Click.wav", SmallWav()));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Click");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->frames(), 441u);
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
    EXPECT_NEAR(RisingZeroCrossings(*clip, 0), 110, 2);
    EXPECT_NEAR(Peak(*clip) / 32767.0, 0.5, 0.05);
}

TEST(AudioClipOgg, StereoKeepsEachChannel) {
    // Made with: sox -n -r 44100 -c 2 tone440_880_stereo_44100.ogg synth 0.1 sine 440 sine 880
    auto clip = AudioClip::Load(kData + "tone440_880_stereo_44100.ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_NEAR(clip->length(), 0.1, 0.005);
    EXPECT_NEAR(RisingZeroCrossings(*clip, 0), 44, 2);
    EXPECT_NEAR(RisingZeroCrossings(*clip, 1), 88, 2);
}

TEST_F(AudioClipFiles, MissingOrBrokenFilesGiveNullAndOneLogLineEach) {
    std::vector<uint8_t> brokenOgg;
    {
        std::ifstream in(kData + "tone440_mono_22050.ogg", std::ios::binary);
        brokenOgg.assign(std::istreambuf_iterator<char>(in), {});
        std::fill(brokenOgg.begin() + 40, brokenOgg.end(), uint8_t{0x5A});
    }
    std::vector<uint8_t> cutWav = SmallWav();
    cutWav.resize(30);
    const std::string cases[] = {
        (dir_ / "nothing-here.wav").string(),
        dir_.string(), // a folder, not a file
        Write("empty.wav", {}),
        Write("text.ogg", {'h', 'e', 'l', 'l', 'o'}),
        Write("broken.ogg", brokenOgg),
        Write("cut.wav", cutWav),
    };
    for (const std::string& path : cases) {
        CapturedAudioLog log;
        EXPECT_FALSE(AudioClip::Load(path)) << path;
        ASSERT_EQ(log.lines.size(), 1u) << path;
        EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    }
}

TEST_F(AudioClipFiles, CacheDecodesEachPathOnceAndRemembersFailures) {
    const std::string path = Write("Whoosh.wav", SmallWav());
    AudioClipCache cache;
    auto first = cache.Load(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.Load(path), first);

    CapturedAudioLog log;
    const std::string missing = (dir_ / "missing.ogg").string();
    EXPECT_FALSE(cache.Load(missing));
    EXPECT_FALSE(cache.Load(missing));
    EXPECT_EQ(log.lines.size(), 1u);

    cache.Clear();
    EXPECT_NE(cache.Load(path), first);
}

} // namespace
} // namespace engine
