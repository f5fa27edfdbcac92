/*
 * Plays clips through OpenAL and measures the samples that come out. Render draws the mix into
 * memory and thereby moves the sounds themselves, while Advance moves the device's own clock,
 * which delayed starts wait for; RenderFrames does both in step. The tests judge the output by its
 * peak, by how long it sounds and by its number of rising zero crossings, with tolerances that
 * leave room for mixing. Without loopback support the whole fixture is skipped.
 */
#include "engine/audio/openal/OpenALAudioDevice.h"
#include "tests/engine/audio/TestSounds.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::ToneClip;

constexpr int kRate = 48000;
// Quieter output than this counts as silence, so the tests do not rely on exact zeros from the
// mixer.
constexpr float kSilence = 1e-4f;

// Plays through OpenAL for real, mixing into memory instead of a speaker.
class OpenALLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        device = OpenALAudioDevice::CreateLoopback(kRate);
        if (!device)
            GTEST_SKIP()
                << "OpenAL Soft cannot render to memory here (no ALC_SOFT_loopback with stereo float)";
        voice = device->CreateVoice();
    }

    // The next `seconds` of output, interleaved stereo.
    std::vector<float> Render(double seconds) {
        // Rounds to whole frames before doubling for stereo, so both channels stay complete: 1/60
        // s gives 800 frames, or 1600 floats.
        std::vector<float> out(static_cast<size_t>(std::lround(seconds * kRate)) * 2);
        device->Render(out.data(), static_cast<int>(out.size() / 2));
        return out;
    }
    // Renders in 1/60 s frames, moving the device's clock on as the frame loop does.
    std::vector<float> RenderFrames(int frames) {
        std::vector<float> all;
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so a delay that runs out in this step can start its sound
            // before the samples are drawn.
            device->Advance(1.0 / 60);
            auto part = Render(1.0 / 60);
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }
    static float Peak(const std::vector<float>& samples) {
        float peak = 0;
        for (float v : samples)
            peak = std::max(peak, std::abs(v));
        return peak;
    }
    // Seconds from the start of `samples` to the last sample that is not silent.
    static double SoundingSeconds(const std::vector<float>& samples) {
        // Tests and then decrements, so the unsigned index cannot wrap below zero. Index 9 is the
        // right sample of frame 4, which makes five frames of sound.
        for (size_t i = samples.size(); i-- > 0;)
            if (std::abs(samples[i]) > kSilence)
                return static_cast<double>(i / 2 + 1) / kRate;
        return 0;
    }
    static int RisingZeroCrossings(const std::vector<float>& samples) {
        int crossings = 0;
        // Looks at the left channel only. The earlier sample must be truly negative, so neither
        // the silence after a sound nor the start from zero counts as a crossing.
        for (size_t i = 2; i < samples.size(); i += 2)
            if (samples[i - 2] < 0 && samples[i] >= 0)
                ++crossings;
        return crossings;
    }
    void PlayTone(double seconds, float volume, int channels = 1) {
        // A new clip object each time, so whatever the voice played before is stopped.
        device->SetClip(voice, ToneClip(seconds, kRate, 440, 1.0, channels));
        device->SetVolume(voice, volume);
        device->Play(voice);
    }

    std::unique_ptr<OpenALAudioDevice> device;
    VoiceId voice = 0;
};

TEST_F(OpenALLoopback, VolumeScalesThePeakOfAStereoClipDirectly) {
    PlayTone(1.0, 0.5f, 2);
    auto half = Render(0.25);
    EXPECT_NEAR(Peak(half), 0.5f, 0.02f);
    // 440 Hz for a quarter of a second is 110 cycles, each with one rising crossing.
    EXPECT_NEAR(RisingZeroCrossings(half), 110, 2);

    device->SetVolume(voice, 1.0f);
    Render(0.05); // let the gain change settle
    EXPECT_NEAR(Peak(Render(0.25)), 1.0f, 0.04f);
}

TEST_F(OpenALLoopback, MonoClipIsHeardAtTheSameRelativeLoudness) {
    PlayTone(1.0, 1.0f);
    // The mono level is taken as the reference instead of an assumed figure, because the library
    // may spread a mono source over the two channels at another gain.
    const float full = Peak(Render(0.25));
    ASSERT_GT(full, 0.3f);
    device->SetVolume(voice, 0.5f);
    Render(0.05);
    EXPECT_NEAR(Peak(Render(0.25)) / full, 0.5f, 0.02f);
}

TEST_F(OpenALLoopback, MutedAndListenerSilencedVoicesRenderSilenceButKeepPlaying) {
    PlayTone(1.0, 0.5f);
    device->SetMute(voice, true);
    Render(0.05);
    EXPECT_LT(Peak(Render(0.2)), kSilence);
    EXPECT_TRUE(device->IsPlaying(voice));

    // Unmuted again so that the listener volume alone has to cause the next silence.
    device->SetMute(voice, false);
    device->SetListenerVolume(0);
    Render(0.05);
    EXPECT_LT(Peak(Render(0.2)), kSilence);
    device->SetListenerVolume(1);
    Render(0.05);
    EXPECT_GT(Peak(Render(0.2)), 0.1f);
}

TEST_F(OpenALLoopback, PitchTwoHalvesTheDurationAndDoublesTheFrequency) {
    for (float pitch : {1.0f, 2.0f}) {
        PlayTone(0.5, 0.5f);
        // Set before any rendering, so no part of the tone is heard at the pitch left by the round
        // before.
        device->SetPitch(voice, pitch);
        auto out = Render(1.0);
        EXPECT_NEAR(SoundingSeconds(out), 0.5 / pitch, 0.01) << "pitch " << pitch;
        // The same count fits both rounds: 440 Hz for 0.5 s and 880 Hz for 0.25 s are each 220
        // cycles. Together with the halved duration this proves the doubled frequency.
        EXPECT_NEAR(RisingZeroCrossings(out), 220, 3) << "pitch " << pitch;
        EXPECT_FALSE(device->IsPlaying(voice));
        device->SetClip(voice, nullptr);
    }
}

TEST_F(OpenALLoopback, DelayedPlayStartsAfterItsDelayInGameTime) {
    device->SetClip(voice, ToneClip(1.0, kRate));
    device->PlayDelayed(voice, 0.25);
    // 14 frames end just short of the 0.25 s delay. It runs out at the fifteenth, within the two
    // frames rendered next.
    auto waiting = RenderFrames(14);
    EXPECT_LT(Peak(waiting), kSilence);
    EXPECT_TRUE(device->IsPlaying(voice));
    EXPECT_EQ(device->Position(voice), 0);
    auto started = RenderFrames(2);
    EXPECT_GT(Peak(started), 0.3f);
}

TEST_F(OpenALLoopback, PauseSilencesAndHoldsThePositionUntilUnpaused) {
    PlayTone(1.0, 1.0f);
    Render(0.2);
    device->Pause(voice);
    const double held = device->Position(voice);
    EXPECT_NEAR(held, 0.2, 0.03);
    EXPECT_FALSE(device->IsPlaying(voice));
    EXPECT_LT(Peak(Render(0.3)), kSilence);
    // Compared exactly, because a paused voice must not move at all while other output is
    // rendered.
    EXPECT_EQ(device->Position(voice), held);

    device->UnPause(voice);
    EXPECT_TRUE(device->IsPlaying(voice));
    auto rest = Render(1.0);
    EXPECT_NEAR(SoundingSeconds(rest), 1.0 - held, 0.03);
}

TEST_F(OpenALLoopback, DevicePauseSilencesEverythingWhileVoicesStillCountAsPlaying) {
    PlayTone(1.0, 1.0f);
    Render(0.1);
    device->SetPaused(true);
    EXPECT_LT(Peak(Render(0.3)), kSilence);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Play(voice); // restarting while paused waits for the device too
    EXPECT_LT(Peak(Render(0.1)), kSilence);

    device->SetPaused(false);
    auto out = Render(1.5);
    EXPECT_GT(Peak(out), 0.3f);
    // The restart threw away the 0.1 s already heard, so a full second sounds and not 0.9 s.
    EXPECT_NEAR(SoundingSeconds(out), 1.0, 0.03);
}

TEST_F(OpenALLoopback, LoopingKeepsSoundingAndAFinishedVoicePlaysAgain) {
    PlayTone(0.2, 1.0f);
    device->SetLoop(voice, true);
    auto out = Render(1.0);
    EXPECT_NEAR(SoundingSeconds(out), 1.0, 0.01);
    EXPECT_TRUE(device->IsPlaying(voice));

    device->SetLoop(voice, false);
    // Longer than what is left of any 0.2 s round, so the voice must have finished.
    Render(0.5);
    EXPECT_FALSE(device->IsPlaying(voice));
    device->Play(voice);
    EXPECT_NEAR(SoundingSeconds(Render(0.5)), 0.2, 0.01);
}

TEST_F(OpenALLoopback, OggClipsAreDecodedWhenFirstPlayed) {
    auto clip =
        AudioClip::Load(std::string(TM_SOURCE_DIR) + "/tests/engine/audio/data/tone440_mono_22050.ogg");
    ASSERT_TRUE(clip);
    device->SetClip(voice, clip);
    device->Play(voice);
    auto out = Render(0.5);
    // The length would reveal a wrong sample rate; the crossings alone would not, as a tone played
    // too fast keeps its number of cycles.
    EXPECT_NEAR(SoundingSeconds(out), 0.25, 0.01);
    EXPECT_NEAR(RisingZeroCrossings(out), 110, 3);
}

TEST_F(OpenALLoopback, VoicesBeyondTheLibrarysSourcesStaySilentWithOneLogLine) {
    testing::CapturedLog log;
    std::vector<VoiceId> voices;
    for (int i = 0; i < 1100; ++i) // well past OpenAL Soft's usual 256 (or a configured 1024)
        voices.push_back(device->CreateVoice());
    EXPECT_EQ(log.lines.size(), 1u);
    // The last voice made is sure to be among those without a source.
    device->SetClip(voices.back(), ToneClip(0.5, kRate));
    device->Play(voices.back());
    EXPECT_FALSE(device->IsPlaying(voices.back()));

    for (VoiceId v : voices)
        device->DestroyVoice(v);
    voice = device->CreateVoice(); // destroyed voices gave their sources back
    PlayTone(0.5, 1.0f);
    EXPECT_GT(Peak(Render(0.1)), 0.3f);
}

TEST_F(OpenALLoopback, OnlyOneDeviceAtATimeAndVoicesOutliveNothing) {
    // The fixture's device is still open here, so a second one is refused until the reset below.
    EXPECT_FALSE(OpenALAudioDevice::CreateLoopback(kRate));
    PlayTone(1.0, 1.0f);
    device->DestroyVoice(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
    EXPECT_LT(Peak(Render(0.1)), kSilence);
    device.reset();
    EXPECT_TRUE(OpenALAudioDevice::CreateLoopback(kRate));
}

} // namespace
} // namespace engine
