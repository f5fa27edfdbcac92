/*
 * Drives AudioSource components through whole engine frames and checks what reaches the silent
 * device behind them. Settings and play calls go into a source, the source passes them to a voice
 * on the current device, and each engine step moves playback on by one frame. The tests then read
 * the result back from the source, or from the device as voice counts and loudness. A voice
 * appears when a source first plays, so the counts also show when voices are made and freed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/TestSounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::CapturedLog;
using testing::ToneClip;

constexpr float kFrame = 1.0f / 60;

class AudioSourceTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }
    // Looks the device up on each call, because a test may replace it and a kept reference would
    // then dangle. The reference cast throws if the current device is of another type.
    NullAudioDevice& device() { return dynamic_cast<NullAudioDevice&>(Audio::Get().device()); }
    // Turns play-on-awake off so that sound starts just where a test calls Play, and so that
    // re-enabling the source does not restart it.
    AudioSource* MakeSource(GameObject* go) {
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        return s;
    }

    // Members are initialised from top to bottom, so the engine exists before the object is
    // created, and speaker is set before MakeSource uses it.
    Engine engine;
    GameObject* speaker = GameObject::Create("speaker");
    AudioSource* source = MakeSource(speaker);
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthThroughTheFrameLoop) {
    source->SetClip(ToneClip(1.0));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // One frame short of the one-second clip; the sixtieth frame below must end it.
    Frames(59);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 59 * kFrame, 1e-4);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PitchDelayPauseAndStopReachTheDevice) {
    source->SetClip(ToneClip(1.0));
    source->SetPitch(2);
    source->PlayDelayed(0.5f);
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0, 1e-6); // float frame steps overshoot the delay by a hair
    // At pitch 2, 15 frames cover 15/60 * 2 = 0.5 clip seconds, and the other half needs 15 more
    // after the pause.
    Frames(15);
    EXPECT_NEAR(source->time(), 0.5, 1e-4);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(100);
    source->UnPause();
    Frames(14);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    // Ten seconds on a half-second round, far past the point where a source that does not loop
    // would have ended.
    Frames(600);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SettingsMadeBeforeTheFirstPlayApplyToItsVoice) {
    source->SetVolume(0.25f);
    source->SetMute(true);
    source->SetClip(ToneClip(1.0));
    source->Play();
    auto* audio = &Audio::Get();
    EXPECT_EQ(device().voiceCount(), 1u);
    // Muting would hide the volume, so it is lifted before the loudness is read.
    source->SetMute(false);
    // The one voice there is belongs to the source; its loudness shows volume and mute arrived.
    EXPECT_FLOAT_EQ(device().Loudness(1), 0.25f);
    // Listener volume multiplies with the source's own: 0.25 * 0.5 = 0.125.
    audio->SetListenerVolume(0.5f);
    EXPECT_FLOAT_EQ(device().Loudness(1), 0.125f);
}

TEST_F(AudioSourceTest, AnotherClipStopsTheSourceButTheSameOneDoesNot) {
    auto clip = ToneClip(1.0);
    source->SetClip(clip);
    source->Play();
    Frames(3);
    source->SetClip(clip);
    EXPECT_TRUE(source->isPlaying());
    // A new clip object with the same name, length and samples still counts as another clip, so
    // content alone does not keep the source playing.
    source->SetClip(ToneClip(1.0));
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    // The object is inactive while the source is added and set up, so activation is the first
    // moment at which play-on-awake can act, with clip and loop already in place.
    speaker->SetActive(false);
    auto* ambience = speaker->AddComponent<AudioSource>();
    ambience->SetClip(ToneClip(10.0));
    ambience->SetLoop(true);
    EXPECT_FALSE(ambience->isPlaying());
    speaker->SetActive(true);
    EXPECT_TRUE(ambience->isPlaying());
    ambience->SetEnabled(false);
    EXPECT_FALSE(ambience->isPlaying());
    ambience->SetEnabled(true);
    EXPECT_TRUE(ambience->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingStopsAndAnInactiveSourceRefusesToPlayWithOneWarning) {
    source->SetClip(ToneClip(1.0));
    source->Play();
    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    // Capturing starts after the deactivation, so the count covers just the two refused plays,
    // which share one warning.
    CapturedLog log;
    source->Play();
    source->PlayDelayed(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.lines.size(), 1u);

    speaker->SetActive(true);
    // The object is active again here, so the source's own enabled flag alone must block playing.
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying()); // not a play-on-awake source
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingAPausedSourceStopsIt) {
    source->SetClip(ToneClip(1.0));
    source->Play();
    source->Pause();
    // A paused source already reports that it is not playing, but it still has to be stopped, or
    // UnPause would bring it back to life.
    speaker->SetActive(false);
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceOrItsObjectFreesTheVoice) {
    source->SetClip(ToneClip(1.0));
    source->Play();
    GameObject* other = GameObject::Create("other");
    auto* second = MakeSource(other);
    second->SetClip(ToneClip(1.0));
    second->Play();
    EXPECT_EQ(device().voiceCount(), 2u);

    Destroy(source);
    // A frame runs between destruction and the count, so the test does not ask for the voice to be
    // freed at once.
    Frames(1);
    EXPECT_EQ(device().voiceCount(), 1u);
    Destroy(other);
    Frames(1);
    EXPECT_EQ(device().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, AReplacedDeviceGetsFreshVoicesWithTheSourcesSettings) {
    source->SetClip(ToneClip(1.0));
    source->SetVolume(0.5f);
    source->SetLoop(true);
    source->Play();
    Audio::Get().SetListenerVolume(0.8f);

    // The voices go with the old device. The new one starts with none, and the source asks for a
    // voice again at its next Play, when its stored settings are sent too.
    Audio::Get().SetDevice(std::make_unique<NullAudioDevice>());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device().voiceCount(), 0u);
    EXPECT_FLOAT_EQ(Audio::Get().listenerVolume(), 0.8f);

    source->Play();
    ASSERT_EQ(device().voiceCount(), 1u);
    Frames(600);
    EXPECT_TRUE(source->isPlaying()); // still looping
    // Source volume times listener volume, 0.5 * 0.8 = 0.4, which shows that both survived the
    // change of device.
    EXPECT_FLOAT_EQ(device().Loudness(1), 0.4f);
}

TEST_F(AudioSourceTest, ApplicationPauseFreezesEverySource) {
    source->SetClip(ToneClip(1.0));
    source->Play();
    Frames(30);
    Audio::Get().SetPaused(true);
    Frames(600);
    EXPECT_TRUE(source->isPlaying());
    // Half a second had played before the pause; the 600 paused frames add nothing, and 30 more
    // finish the clip.
    EXPECT_NEAR(source->time(), 0.5, 1e-4);
    Audio::Get().SetPaused(false);
    Frames(30);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ValuesAreClampedAsTheDeviceDoes) {
    source->SetVolume(2);
    EXPECT_EQ(source->volume(), 1);
    // Not a number leaves the volume at the 1 that the clamped call before it stored.
    source->SetVolume(std::nanf(""));
    EXPECT_EQ(source->volume(), 1);
    source->SetPitch(0);
    EXPECT_EQ(source->pitch(), AudioDevice::kMinPitch);
}

TEST_F(AudioSourceTest, ASceneFileNamesTheClipAndSettings) {
    // Must come before the scene is loaded, since the clip path is looked up in the asset folders.
    // The WAV holds 44100 samples at 44.1 kHz, which is one second.
    testing::TempAssetFolder assets("scene-source");
    assets.Write("Sounds/rain.wav", testing::SmallWav(44100));
    ComponentRegistry::Global().Register<AudioSource>("AudioSource");
    const auto prefab = nlohmann::json::parse(R"({ "name": "Rain", "components": [
        { "type": "AudioSource", "clip": "Sounds/rain", "loop": true, "volume": 0.3, "pitch": 0.5 } ] })");
    std::string error;
    GameObject* rain = SceneLoader::InstantiateJson(prefab, "rain.prefab.json", nullptr, &error);
    ASSERT_TRUE(rain) << error;
    auto* loaded = rain->GetComponent<AudioSource>();
    ASSERT_TRUE(loaded && loaded->clip());
    EXPECT_EQ(loaded->clip()->name(), "rain");
    EXPECT_FLOAT_EQ(loaded->volume(), 0.3f);
    EXPECT_TRUE(loaded->isPlaying()); // play on awake is on unless the scene says otherwise
    Frames(240);
    EXPECT_TRUE(loaded->isPlaying());
    EXPECT_NEAR(loaded->time(), 0.0, 1e-3); // four seconds at half pitch: twice round the one-second clip
}

} // namespace
} // namespace engine
