#include "game/audio/Sounds.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "game/audio/AnimationSound.h"
#include "game/core/EventManager.h"
#include "game/core/SaveLoad.h"
#include "tests/engine/audio/TestSounds.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct SoundsTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / "tm-sounds-test";
    engine::Engine engine;
    Sounds* sounds = nullptr;

    void SetUp() override {
        fs::remove_all(root);
        for (const char* id : {"Music/MB_CH1", "Music/MB_CH2", "Music/MB_CH4"})
            engine::testing::WriteFile(root / (std::string(id) + ".wav"), engine::testing::SilentWav(200));
        for (const char* id : {"Sounds/Click", "Sounds/wind", "Sounds/gull", "Sounds/sea"})
            engine::testing::WriteFile(root / (std::string(id) + ".wav"), engine::testing::SilentWav(2));
        engine::Resources::SetRoots({root.string()});
        engine::Application::SetPersistentDataPath(root.string());
        Sounds::muteSfx = Sounds::muteMusic = false;
        Sounds::focusedChapter = nullptr;
        Sounds::currentChapter = [] { return 1; };
        engine::GameObject* go = engine::GameObject::Create("Sounds");
        sounds = go->AddComponent<Sounds>();
        sounds->musicSource = go->AddComponent<engine::AudioSource>();
        sounds->ambienceMusic = go->AddComponent<engine::AudioSource>();
        sounds->ambienceEfx = go->AddComponent<engine::AudioSource>();
        sounds->Init();
    }
    void TearDown() override {
        Sounds::currentChapter = nullptr;
        SaveLoad::sources = {};
        fs::remove_all(root);
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.Step(1 / 60.f);
    }
    float musicVolume() { return sounds->musicSource->volume(); }
};

TEST_F(SoundsTest, ChapterMusicFadesInChangesTrackAndNeverRestartsTheSameOne) {
    Sounds::ChapterAudio one{1, 1, 0.4f, {}, "", 0.075f, 0.075f};
    sounds->PlayChapterAudio(one);
    Run(0.4);
    EXPECT_NEAR(musicVolume(), 0.2f, 0.02f) << "rises by 1 per 2 s";
    // After 0.9 s the rise would have reached 0.45, so this shows that it stops at the requested
    // 0.4.
    Run(0.5);
    EXPECT_FLOAT_EQ(musicVolume(), 0.4f);
    sounds->PlayChapterAudio(one);
    Run(0.2);
    EXPECT_FLOAT_EQ(musicVolume(), 0.4f) << "the same chapter keeps its music untouched";

    Sounds::ChapterAudio two = one;
    two.id = 2;
    sounds->PlayChapterAudio(two);
    Run(0.42);
    EXPECT_NEAR(musicVolume(), 0, 0.02f) << "the old track is out in 0.4 s";
    // Now 0.82 s after the switch: 0.4 s went into fading out, and the remaining 0.42 s at 0.5 per
    // second gives about 0.21.
    Run(0.4);
    EXPECT_NEAR(musicVolume(), 0.2f, 0.03f) << "then the volume rises at 0.5 per second";
    EXPECT_FALSE(sounds->musicSource->isPlaying()) << "the new track starts once the volume is up";
    Run(0.5); // 0.4 s out + 0.8 s up to 0.4
    EXPECT_TRUE(sounds->musicSource->isPlaying());
    EXPECT_FLOAT_EQ(musicVolume(), 0.4f);
}

TEST_F(SoundsTest, AChapterSwitchStartsThatChaptersMusicAndAmbience) {
    // This hook turns the event's payload, here 5, into the description of what to play. TearDown
    // does not clear it, so the test does so itself at the end.
    Sounds::describeChapter = [](const EventPayload& data) -> std::optional<Sounds::ChapterAudio> {
        Sounds::ChapterAudio audio;
        audio.id = data.AsInt();
        audio.currentLevel = 2; // chapter 5 away from the finale plays chapter 4's music
        audio.ambienceMusic = "sea";
        return audio;
    };
    EventManager::FireSystemEvent(EventManager::SystemEventType::ChapterSwitched, 5);
    Run(0.1);
    EXPECT_TRUE(sounds->musicSource->isPlaying());
    // SetUp writes music for chapters 1, 2 and 4 but none for 5, so a loaded clip shows that
    // another chapter's track was chosen.
    EXPECT_NE(sounds->musicSource->clip(), nullptr);
    EXPECT_TRUE(sounds->ambienceMusic->isPlaying());
    Sounds::describeChapter = nullptr;
}

TEST_F(SoundsTest, AskingForTheTrackDuringItsFadeInLetsTheFadeFinish) {
    sounds->PlayMusic("MB_CH1", 0.8f);
    Run(0.5);
    // The request comes in mid-fade. If it cancelled the fade and left the music as it was, the
    // volume would stay short of 0.8.
    sounds->PlayMusic("MB_CH1", 0.8f);
    Run(2.0);
    EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
}

TEST_F(SoundsTest, MuteSwitchesCoverTheRightPlayersAndReachNewOnes) {
    // The argument is not the new mute state: false mutes the effects here and true unmutes them
    // below, yet true mutes the music.
    Sounds::ToggleSfxMute(false);
    sounds->Play("Click");
    ASSERT_EQ(sounds->efxSources.size(), 1u);
    EXPECT_TRUE(sounds->efxSources[0]->mute()) << "a pool player made while muted starts muted";
    // Both ambience players follow the effects switch, even the one called ambienceMusic; the
    // music switch leaves that one alone.
    EXPECT_TRUE(sounds->ambienceMusic->mute());
    EXPECT_TRUE(sounds->ambienceEfx->mute());
    EXPECT_FALSE(sounds->musicSource->mute());
    Sounds::ToggleSfxMute(true);
    EXPECT_FALSE(sounds->efxSources[0]->mute());
    Sounds::ToggleMusicMute(true);
    EXPECT_TRUE(sounds->musicSource->mute());
    EXPECT_FALSE(sounds->ambienceMusic->mute());
    ASSERT_TRUE(SaveLoad::data.has_value());
    EXPECT_TRUE(SaveLoad::data->muteMusic);
    EXPECT_FALSE(SaveLoad::data->muteSound);
}

TEST_F(SoundsTest, PoolGrowsOnlyWhenEveryPlayerIsBusy) {
    sounds->Play("Click");
    sounds->Play("Click");
    EXPECT_EQ(sounds->efxSources.size(), 2u);
    // The clip lasts 2 s, so both players are idle by now and the third call can reuse one of
    // them.
    Run(2.1);
    sounds->Play("Click");
    EXPECT_EQ(sounds->efxSources.size(), 2u);
}

TEST_F(SoundsTest, AmbientEffectsRunOneChainWithWholeSecondGapsOnlyInTheFocusedChapter) {
    Sounds::focusedChapter = [] { return 2; };
    sounds->PlayAmbienceEffects({"wind"}, 0.5f);
    EXPECT_FALSE(sounds->ambienceEfx->isPlaying()) << "the chapter differs from the one level select focuses";
    Sounds::focusedChapter = [] { return 1; };
    std::vector<double> starts;
    sounds->PlayAmbienceEffects({"wind", "gull"}, 0.5f);
    sounds->PlayAmbienceEffects({"wind", "gull"}, 0.5f); // again: still one chain
    bool wasPlaying = false;
    for (int i = 0; i < 60 * 60; ++i) {
        // A change from silent to playing counts as one start. A second chain running alongside
        // would add starts in between and upset the gaps checked below.
        const bool playing = sounds->ambienceEfx->isPlaying();
        if (playing && !wasPlaying)
            starts.push_back(engine.time().time);
        wasPlaying = playing;
        engine.Step(1 / 60.f);
    }
    // Six gaps of at most 9 s take 54 s, so seven starts fit into the 60 s if the first comes
    // within 6 s.
    ASSERT_GE(starts.size(), 7u);
    for (size_t i = 1; i < starts.size(); ++i) {
        const double gap = starts[i] - starts[i - 1];
        // Starts are seen only at frame steps, so a gap may miss the whole second by up to two
        // frames, 1/30 s.
        EXPECT_NEAR(gap, std::round(gap), 1.0 / 30) << gap;
        EXPECT_GE(std::round(gap), 5);
        EXPECT_LE(std::round(gap), 9);
    }
}

} // namespace

namespace {

TEST_F(SoundsTest, AnimationSoundPlaysOnlyWhileItsObjectIsActive) {
    auto* sound = engine::GameObject::Create("door")->AddComponent<AnimationSound>();
    sound->id = "Click";
    sound->PlaySound();
    ASSERT_EQ(sounds->efxSources.size(), 1u);
    EXPECT_TRUE(sounds->efxSources[0]->isPlaying());
    // The first sound is still playing at this point. Without stopping it, isPlaying would stay
    // true and hide whether the second call was ignored.
    sounds->Stop();
    sound->gameObject()->SetActive(false);
    sound->PlaySound();
    EXPECT_FALSE(sounds->efxSources[0]->isPlaying());
}

} // namespace
