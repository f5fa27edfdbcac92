#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The game's one sound service: one-shot effects by id from a growing pool of players, one music
// track per chapter with fades between tracks, an ambience loop plus random ambient effects every
// 5 to 9 seconds, and the two mute switches the options window toggles and the save file keeps.
class Sounds : public engine::Behaviour {
public:
    // What a chapter asks of the sound service when it becomes current.
    struct ChapterAudio {
        int id = 1;
        int currentLevel = 1; // place within the chapter
        float musicVolume = 0.4f;
        std::vector<std::string> ambientSounds;
        std::string ambienceMusic;
        float ambienceMusicVolume = 0.075f;
        float ambienceEffectsVolume = 0.075f;
    };

    static inline ServiceView<Sounds, &GameServices::sounds> instance;
    static bool muteSfx;
    static bool muteMusic;
    // The chapter the level list focuses and the chapter currently shown (0: none); set by the
    // level list and the chapter manager.  Ambient effects play only when the two agree.
    static std::function<int()> focusedChapter;
    static std::function<int()> currentChapter;
    // What the chapter carried by a ChapterSwitched event asks for; set by the chapter manager.
    static std::function<std::optional<ChapterAudio>(const EventPayload&)> describeChapter;

    std::vector<engine::Ref<engine::AudioSource>> efxSources;
    engine::Ref<engine::AudioSource> ambienceMusic;
    engine::Ref<engine::AudioSource> ambienceEfx;
    engine::Ref<engine::AudioSource> musicSource;
    float lowPitchRange = 0.85f;
    float highPitchRange = 1.15f;
    float musicFadeTime = 2;
    float fadeOutTimeMultiplier = 0.2f;
    float globalSound = 1;
    std::vector<std::string> ambientEffects;
    float ambienceVolume = 1;

    void Init();
    static void Load();
    void Play(const std::string& id, float volume = 1, bool randomPitch = false, bool ambience = false);
    void PlayMusic(const std::string& id, float volume);
    void StopMusic();
    void StopMusicFade(float fadeTime);
    void PauseMusic();
    void UnpauseMusic();
    void SetMusicVolume(float volume);
    void PlayAmbienceEffects(const std::vector<std::string>& inputs, float volume);
    void PlayAmbienceMusic(const std::string& id, float volume);
    void SetAmbienceMusicVolume(float volume);
    void StopAmbience();
    void Stop();
    static void ToggleSfxMute(bool save);
    static void ToggleMusicMute(bool save);
    void PlayChapterAudio(const ChapterAudio& chapter);
    // Seeds the random pitch and ambient choices (tests; the game seeds from the clock).
    void Seed(unsigned seed) { random_.seed(seed); }

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Sounds"; }

private:
    void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data);
    void StopMusicRoutines();
    void PlayNextAmbientEffect();
    bool IsRunningFadeIn() const;
    engine::Routine FadeIn(float fadeTime, float target, bool fromSilence);
    engine::Routine FadeOut(float fadeTime);
    engine::Routine ChangeTrack(float fadeTime, float target, std::shared_ptr<const engine::AudioClip> clip);
    void ApplySfxMute();

    engine::RoutineHandle fadeInRoutine_, fadeOutRoutine_, trackChangeRoutine_;
    std::string musicId_;
    float musicTarget_ = 0;
    std::mt19937 random_{12345};
};
