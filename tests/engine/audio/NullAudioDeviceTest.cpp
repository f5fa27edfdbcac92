/*
 * Checks the playback timing of the silent device, which needs no sound hardware because time
 * passes only through Advance. Each test sets up a voice, steps the device in frames of 1/60 s and
 * reads back playing state, position in clip seconds and loudness. Since the steps are fixed, most
 * expectations are plain frame counts: length divided by pitch, times 60. Pause, stop, delay and
 * looping are checked by how they shift those counts.
 */
#include "engine/audio/NullAudioDevice.h"

#include "tests/engine/audio/TestSounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::ToneClip;

constexpr double kFrame = 1.0 / 60;

class NullDevice : public ::testing::Test {
protected:
    // Frames until the voice stops playing, or -1 if it still plays after `limit` frames.
    int FramesUntilStopped(VoiceId v, int limit = 1000) {
        // Counting starts at 1 because the state is read after each step, so a voice that ends
        // within the first step gives 1.
        for (int frame = 1; frame <= limit; ++frame) {
            device.Advance(kFrame);
            if (!device.IsPlaying(v))
                return frame;
        }
        return -1;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            device.Advance(kFrame);
    }

    // Declared before voice, whose initialiser calls it.
    NullAudioDevice device;
    VoiceId voice = device.CreateVoice();
};

TEST_F(NullDevice, PlaysForExactlyTheClipLengthOverPitch) {
    struct Case {
        double seconds;
        float pitch;
        int frames;
    };
    // Half a second at pitch 2 lasts 0.25 s, or 15 frames; at pitch 0.5 it lasts a full second, or
    // 60. Repeated steps of 1/60 need not add up to a round number, so the exact counts also
    // demand that rounding never costs an extra frame.
    for (const Case& c : {Case{1.0, 1.0f, 60}, Case{0.5, 2.0f, 15}, Case{0.5, 0.5f, 60}, Case{0.25, 1.0f, 15},
                          Case{2.0 / 60, 1.0f, 2}}) {
        device.SetClip(voice, ToneClip(c.seconds, 48000));
        device.SetPitch(voice, c.pitch);
        device.Play(voice);
        ASSERT_TRUE(device.IsPlaying(voice));
        EXPECT_EQ(FramesUntilStopped(voice), c.frames) << c.seconds << " s at pitch " << c.pitch;
        EXPECT_EQ(device.Position(voice), 0);
    }
}

TEST_F(NullDevice, PositionAdvancesInClipSecondsAtPitch) {
    device.SetClip(voice, ToneClip(1.0));
    device.SetPitch(voice, 1.5f);
    device.Play(voice);
    // 20/60 s of real time at pitch 1.5 is 0.5 s of clip.
    Frames(20);
    EXPECT_NEAR(device.Position(voice), 0.5, 1e-9);
}

TEST_F(NullDevice, DelayedPlayWaitsAsPlayingThenRunsTheWholeClip) {
    device.SetClip(voice, ToneClip(0.5));
    device.PlayDelayed(voice, 0.25);
    // 14 frames are about 0.233 s, still inside the 0.25 s delay. A waiting voice counts as
    // playing but has neither position nor loudness.
    Frames(14);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_EQ(device.Position(voice), 0);
    EXPECT_EQ(device.Loudness(voice), 0);
    Frames(1);
    EXPECT_EQ(device.Position(voice), 0); // the delay ends exactly at this frame boundary
    EXPECT_EQ(FramesUntilStopped(voice), 30);
}

TEST_F(NullDevice, DelayOverhangWithinAFrameCountsAsPlayedTime) {
    device.SetClip(voice, ToneClip(1.0));
    device.PlayDelayed(voice, 0.01);
    device.Advance(kFrame);
    // The delay ends inside the frame, and the remaining 0.0067 s or so must not be lost, or
    // delayed sounds would start late by up to a frame.
    EXPECT_NEAR(device.Position(voice), kFrame - 0.01, 1e-9);
}

TEST_F(NullDevice, DelaysThatAreNotPositiveOrNotNumbersPlayAtOnce) {
    device.SetClip(voice, ToneClip(1.0));
    for (double delay : {0.0, -3.0, std::nan("")}) {
        // Each round starts the same voice afresh, so the position is one frame every time and
        // does not add up.
        device.PlayDelayed(voice, delay);
        device.Advance(kFrame);
        EXPECT_NEAR(device.Position(voice), kFrame, 1e-9) << delay;
    }
}

TEST_F(NullDevice, PauseFreezesPositionAndDelayUntilUnpaused) {
    device.SetClip(voice, ToneClip(1.0));
    device.Play(voice);
    Frames(30);
    device.Pause(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    Frames(120);
    EXPECT_NEAR(device.Position(voice), 0.5, 1e-9);
    device.UnPause(voice);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_EQ(FramesUntilStopped(voice), 30);

    // The delay is 30 frames long: 15 pass before the pause and 14 after it, which leaves one. The
    // two frames that follow end the wait and move the position.
    device.PlayDelayed(voice, 0.5);
    Frames(15);
    device.Pause(voice);
    Frames(100);
    device.UnPause(voice);
    Frames(14);
    EXPECT_EQ(device.Position(voice), 0);
    Frames(2);
    EXPECT_GT(device.Position(voice), 0);
}

TEST_F(NullDevice, UnpauseAndPauseDoNothingToAStoppedVoice) {
    device.SetClip(voice, ToneClip(1.0));
    device.Pause(voice);
    device.UnPause(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    device.Play(voice);
    // Stop must leave nothing for UnPause to resume, unlike Pause.
    device.Stop(voice);
    device.UnPause(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullDevice, PlayRestartsFromTheBeginningEvenWhenPaused) {
    device.SetClip(voice, ToneClip(1.0));
    device.Play(voice);
    Frames(30);
    device.Pause(voice);
    // Play drops both the paused state and the half second already played, so the full 60 frames
    // lie ahead.
    device.Play(voice);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_EQ(device.Position(voice), 0);
    EXPECT_EQ(FramesUntilStopped(voice), 60);
}

TEST_F(NullDevice, LoopingNeverStopsAndWrapsItsPosition) {
    device.SetClip(voice, ToneClip(0.5));
    device.SetLoop(voice, true);
    device.Play(voice);
    // 3600 frames are 60 s, exactly 120 rounds of the half-second clip, so the ten frames after
    // them show up directly as the position.
    Frames(60 * 60);
    EXPECT_TRUE(device.IsPlaying(voice));
    Frames(10);
    EXPECT_NEAR(device.Position(voice), 10 * kFrame, 1e-6);

    device.SetLoop(voice, false); // it plays out the current round
    // A round is 30 frames and 10 of them are played, so 20 remain.
    EXPECT_EQ(FramesUntilStopped(voice), 20);
}

TEST_F(NullDevice, StopEndsPlayingAndWaiting) {
    device.SetClip(voice, ToneClip(1.0));
    device.Play(voice);
    Frames(5);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_EQ(device.Position(voice), 0);
    device.PlayDelayed(voice, 1);
    device.Stop(voice);
    // Twice the cancelled delay, so a wait that survived Stop would have started playing by now.
    Frames(120);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullDevice, AVoiceWithoutAClipNeverPlays) {
    device.Play(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    device.PlayDelayed(voice, 0.1);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullDevice, ChangingTheClipStopsButTheSameClipDoesNot) {
    auto clip = ToneClip(1.0);
    device.SetClip(voice, clip);
    device.Play(voice);
    Frames(6);
    device.SetClip(voice, clip);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_NEAR(device.Position(voice), 0.1, 1e-9);
    // Equal sound in a different clip object is a change of clip and stops the voice.
    device.SetClip(voice, ToneClip(1.0));
    EXPECT_FALSE(device.IsPlaying(voice));
    device.Play(voice);
    device.SetClip(voice, nullptr);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullDevice, DevicePauseFreezesEverythingWhileVoicesStillCountAsPlaying) {
    device.SetClip(voice, ToneClip(1.0));
    device.Play(voice);
    VoiceId waiting = device.CreateVoice();
    device.SetClip(waiting, ToneClip(1.0));
    device.PlayDelayed(waiting, 0.5);

    device.SetPaused(true);
    // Ten seconds that must count for neither the playing voice nor the waiting one.
    Frames(600);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_EQ(device.Position(voice), 0);
    EXPECT_EQ(device.Loudness(voice), 0);
    EXPECT_TRUE(device.IsPlaying(waiting));

    device.SetPaused(false);
    // The whole clip is still to come. During these 60 frames the other voice ends its half-second
    // wait and begins to play.
    EXPECT_EQ(FramesUntilStopped(voice), 60);
    EXPECT_GT(device.Position(waiting), 0);
}

TEST_F(NullDevice, LoudnessFollowsVolumeMuteAndListener) {
    device.SetClip(voice, ToneClip(1.0));
    device.SetVolume(voice, 0.5f);
    EXPECT_EQ(device.Loudness(voice), 0); // not playing yet
    device.Play(voice);
    EXPECT_FLOAT_EQ(device.Loudness(voice), 0.5f);
    device.SetListenerVolume(0.5f);
    EXPECT_FLOAT_EQ(device.Loudness(voice), 0.25f);
    device.SetMute(voice, true);
    EXPECT_EQ(device.Loudness(voice), 0);
    EXPECT_TRUE(device.IsPlaying(voice)); // muting silences, it does not stop
}

TEST_F(NullDevice, OutOfRangeValuesAreClampedAndNotANumberIsIgnored) {
    // Long enough that the steps below do not reach the end of the clip, where the position would
    // fall back to 0.
    device.SetClip(voice, ToneClip(10.0));
    device.Play(voice);
    device.SetVolume(voice, 3.0f);
    EXPECT_FLOAT_EQ(device.Loudness(voice), 1.0f);
    device.SetVolume(voice, std::nanf(""));
    EXPECT_FLOAT_EQ(device.Loudness(voice), 1.0f);
    device.SetVolume(voice, -1.0f);
    EXPECT_EQ(device.Loudness(voice), 0);

    device.SetPitch(voice, 0.0f); // would never end
    device.Advance(1.0);
    EXPECT_FLOAT_EQ(device.Position(voice), AudioDevice::kMinPitch);
    device.SetPitch(voice, std::nanf(""));
    // Another second at the same lowest pitch, since the value that is not a number changed
    // nothing.
    device.Advance(1.0);
    EXPECT_FLOAT_EQ(device.Position(voice), 2 * AudioDevice::kMinPitch);
    device.SetPitch(voice, 1000.0f);
    device.Advance(0.25);
    EXPECT_NEAR(device.Position(voice), 2 * AudioDevice::kMinPitch + 0.25 * AudioDevice::kMaxPitch, 1e-6);
}

TEST_F(NullDevice, DestroyedAndUnknownVoicesAreIgnored) {
    device.SetClip(voice, ToneClip(1.0));
    device.Play(voice);
    device.DestroyVoice(voice);
    EXPECT_EQ(device.voiceCount(), 0u);
    // A destroyed id, zero and an id never given out act alike: calls do nothing, and reads give
    // not playing and position 0.
    for (VoiceId id : {voice, VoiceId{0}, VoiceId{12345}}) {
        device.Play(id);
        device.SetVolume(id, 1);
        EXPECT_FALSE(device.IsPlaying(id));
        EXPECT_EQ(device.Position(id), 0);
    }
    EXPECT_NE(device.CreateVoice(), voice); // ids are not reused
}

} // namespace
} // namespace engine
