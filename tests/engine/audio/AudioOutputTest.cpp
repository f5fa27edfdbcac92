/*
 * Opens the audio output and checks that a device comes back whether or not it is the silent one,
 * with one log line just when it is.
 */
#include "engine/audio/openal/AudioOutput.h"

#include "engine/audio/NullAudioDevice.h"
#include "tests/engine/audio/TestSounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AudioOutput, AlwaysGivesADeviceAndSaysSoOnceWhenItFallsBackToSilence) {
    // Must exist before the device is opened, or the fallback line would be missed.
    testing::CapturedLog log;
    auto device = OpenAudioOutput();
    ASSERT_TRUE(device);
    const bool silent = dynamic_cast<NullAudioDevice*>(device.get()) != nullptr;
    EXPECT_EQ(log.lines.size(), silent ? 1u : 0u);

    // Either way the voices keep their state.
    VoiceId voice = device->CreateVoice();
    device->SetClip(voice, testing::ToneClip(0.5));
    device->Play(voice);
    EXPECT_TRUE(device->IsPlaying(voice));
}

} // namespace
} // namespace engine
