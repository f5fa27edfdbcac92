/*
 * Plays the game's effects, music and ambience through engine audio sources and keeps the two mute
 * flags in step with the save file. Init registers the service, hooks up saving and starts
 * listening for chapter switches, each of which leads through describeChapter to PlayChapterAudio.
 * Music changes run as routines that alter the volume of musicSource frame by frame, so
 * StopMusicRoutines runs before a new one starts. Ambient effects form a chain in which each one
 * schedules the next through a named Invoke, and cancelling that name ends the chain.
 */
#include "game/audio/Sounds.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/core/SaveLoad.h"

#include <algorithm>

// The flags are static, so a toggle is remembered even while no Sounds instance exists.
bool Sounds::muteSfx = false;
bool Sounds::muteMusic = false;
std::function<int()> Sounds::focusedChapter;
std::function<int()> Sounds::currentChapter;
std::function<std::optional<Sounds::ChapterAudio>(const EventPayload&)> Sounds::describeChapter;

namespace {
// Invoke and CancelInvoke must use the same name, or a pending effect could not be cancelled.
constexpr const char* kNextAmbientEffect = "PlayNextAmbientEffect";
}

// The instance is set before Load, which returns early without one. The two sources let SaveLoad
// read the current flags whenever it saves.
void Sounds::Init() {
    instance = this;
    SaveLoad::sources.muteSound = [] { return muteSfx; };
    SaveLoad::sources.muteMusic = [] { return muteMusic; };
    Load();
    EventManager::OnSystemEvent.Add(this, &Sounds::HandleSystemEvent);
}

void Sounds::HandleSystemEvent(EventManager::SystemEventType type, EventPayload data) {
    if (type != EventManager::SystemEventType::ChapterSwitched || !describeChapter)
        return;
    // An empty result leaves the audio that is already playing alone.
    if (const auto chapter = describeChapter(data))
        PlayChapterAudio(*chapter);
}

void Sounds::Load() {
    if (!instance || !SaveLoad::data)
        return;
    // Toggling flips the flag rather than setting it, so a saved mute takes hold when the flag is
    // still false, as at program start. Passing false keeps loading from writing the save back.
    if (SaveLoad::data->muteMusic)
        ToggleMusicMute(false);
    if (SaveLoad::data->muteSound)
        ToggleSfxMute(false);
}

// Ambience uses its one dedicated source, so a new ambient effect takes over from the last. Other
// effects take the first idle player in the pool, so sounds overlap without cutting each other
// off.
void Sounds::Play(const std::string& id, float volume, bool randomPitch, bool ambience) {
    auto clip = engine::Audio::Get().LoadClip("Sounds/" + id);
    engine::AudioSource* player = nullptr;
    if (ambience) {
        player = ambienceEfx.get();
    } else {
        for (auto& ref : efxSources)
            if (engine::AudioSource* s = ref.get(); s && !s->isPlaying()) {
                player = s;
                break;
            }
        if (!player) {
            player = gameObject()->AddComponent<engine::AudioSource>();
            // A player added after the mute was switched on has missed ApplySfxMute, so it takes
            // the flag here.
            player->SetMute(muteSfx);
            efxSources.emplace_back(player);
        }
    }
    if (!player)
        return;
    std::uniform_real_distribution<float> pitch(lowPitchRange, highPitchRange);
    player->SetPitch(randomPitch ? pitch(random_) : 1.0f);
    player->SetVolume(globalSound * volume);
    player->SetClip(std::move(clip));
    player->Play();
}

// All three routines write the volume of the same source, and two running together would work
// against each other.
void Sounds::StopMusicRoutines() {
    for (auto* h : {&fadeInRoutine_, &fadeOutRoutine_, &trackChangeRoutine_})
        StopRoutine(*h);
}

void Sounds::PlayMusic(const std::string& id, float volume) {
    engine::Log::Info("PlayMusic " + id);
    engine::AudioSource* music = musicSource.get();
    if (!music)
        return;
    auto clip = engine::Audio::Get().LoadClip("Music/" + id);
    // This has to be read before StopMusicRoutines, after which no fade-in is running any more.
    const bool wasFadingIn = IsRunningFadeIn();
    StopMusicRoutines();
    if (music->clip() && musicId_ == id) {
        // The same track again: let a fade that was under way finish instead of freezing it.
        if (wasFadingIn && music->volume() < volume)
            fadeInRoutine_ = StartRoutine(FadeIn(musicFadeTime, volume, /*fromSilence=*/false));
        return;
    }
    musicId_ = id;
    // With no clip set there is nothing to fade out, so the first track skips ChangeTrack and
    // rises from silence.
    if (!music->clip()) {
        music->SetClip(std::move(clip));
        fadeInRoutine_ = StartRoutine(FadeIn(musicFadeTime, volume, /*fromSilence=*/true));
        music->Play();
        return;
    }
    trackChangeRoutine_ = StartRoutine(ChangeTrack(musicFadeTime, volume, std::move(clip)));
}

bool Sounds::IsRunningFadeIn() const {
    return engine::Engine::current().scheduler().IsRunning(fadeInRoutine_);
}

// The step ignores the target, so fadeTime is the time for a full rise from 0 to 1. With fadeTime
// 2 the volume grows by 0.5 a second and reaches a target of 0.4 after about 0.8 s.
engine::Routine Sounds::FadeIn(float fadeTime, float target, bool fromSilence) {
    engine::AudioSource* music = musicSource.get();
    if (!music)
        co_return;
    if (fromSilence)
        music->SetVolume(0);
    while (music->volume() < target) {
        co_await engine::NextFrame{};
        music->SetVolume(music->volume() + engine::Time::deltaTime() / fadeTime);
    }
    // The last step can overshoot, so the volume is set to the exact target.
    music->SetVolume(target);
}

// Steps are scaled by the starting volume, so the fade lasts fadeTime however loud the music was:
// from 0.4 over 2 s it drops by 0.2 a second.
engine::Routine Sounds::FadeOut(float fadeTime) {
    engine::AudioSource* music = musicSource.get();
    if (!music)
        co_return;
    const float start = music->volume();
    while (music->volume() > 0) {
        co_await engine::NextFrame{};
        music->SetVolume(music->volume() - start * engine::Time::deltaTime() / fadeTime);
    }
}

// The fade-out takes fadeTime times fadeOutTimeMultiplier, by default 2 * 0.2 = 0.4 s, and the
// rise that follows uses the same fixed rate as FadeIn.
engine::Routine Sounds::ChangeTrack(float fadeTime, float target,
                                    std::shared_ptr<const engine::AudioClip> clip) {
    engine::AudioSource* music = musicSource.get();
    if (!music)
        co_return;
    const float start = music->volume();
    while (music->volume() > 0) {
        co_await engine::NextFrame{};
        music->SetVolume(music->volume() -
                         start * engine::Time::deltaTime() / (fadeTime * fadeOutTimeMultiplier));
    }
    // The clip is swapped only once the old track has faded to silence, so the cut is not heard.
    music->SetClip(std::move(clip));
    while (music->volume() < target) {
        co_await engine::NextFrame{};
        music->SetVolume(music->volume() + engine::Time::deltaTime() / fadeTime);
    }
    music->SetVolume(target);
    music->Play();
}

void Sounds::StopMusic() {
    // A fade left running would go on changing the volume after the stop.
    StopMusicRoutines();
    if (engine::AudioSource* music = musicSource.get())
        music->Stop();
}

void Sounds::StopMusicFade(float fadeTime) {
    StopMusicRoutines();
    fadeOutRoutine_ = StartRoutine(FadeOut(fadeTime));
}

void Sounds::PauseMusic() {
    if (engine::AudioSource* music = musicSource.get())
        music->Pause();
}

void Sounds::UnpauseMusic() {
    if (engine::AudioSource* music = musicSource.get())
        music->UnPause();
}

// This does not stop a running fade, which carries on from the new volume towards its own target.
void Sounds::SetMusicVolume(float volume) {
    if (engine::AudioSource* music = musicSource.get())
        music->SetVolume(volume);
}

void Sounds::PlayAmbienceEffects(const std::vector<std::string>& inputs, float volume) {
    const int current = currentChapter ? currentChapter() : 0;
    // Returning here leaves an earlier chain running; PlayChapterAudio therefore calls
    // StopAmbience first.
    if (current <= 0 || inputs.empty())
        return;
    if (focusedChapter && focusedChapter() != current)
        return;
    // A new set replaces the old one: its pending effect must not start a second chain.
    CancelInvoke(kNextAmbientEffect);
    if (engine::AudioSource* efx = ambienceEfx.get())
        efx->SetClip(nullptr);
    ambientEffects = inputs;
    ambienceVolume = volume;
    PlayNextAmbientEffect();
}

void Sounds::PlayNextAmbientEffect() {
    std::vector<std::string> usable;
    for (const auto& id : ambientEffects)
        if (!id.empty())
            usable.push_back(id);
    // This ends the chain, and it also protects the next line, where size() - 1 would wrap round
    // for an empty list.
    if (usable.empty())
        return;
    std::uniform_int_distribution<size_t> pick(0, usable.size() - 1);
    Play(usable[pick(random_)], ambienceVolume, true, true);
    // Both bounds are included, so the wait is a whole number of seconds from 5 to 9, counted from
    // the start of this effect.
    std::uniform_int_distribution<int> delay(5, 9);
    Invoke(kNextAmbientEffect, static_cast<float>(delay(random_)), [this] { PlayNextAmbientEffect(); });
}

// The track loads from the Sounds folder and follows the effects mute, not the music mute. Its
// volume is not scaled by globalSound.
void Sounds::PlayAmbienceMusic(const std::string& id, float volume) {
    engine::AudioSource* track = ambienceMusic.get();
    if (id.empty() || !track)
        return;
    track->SetVolume(volume);
    track->SetClip(engine::Audio::Get().LoadClip("Sounds/" + id));
    track->Play();
}

void Sounds::SetAmbienceMusicVolume(float volume) {
    if (engine::AudioSource* track = ambienceMusic.get())
        track->SetVolume(volume);
}

void Sounds::StopAmbience() {
    // Without the cancel, the pending effect would start the ambience again a few seconds later.
    CancelInvoke(kNextAmbientEffect);
    if (engine::AudioSource* track = ambienceMusic.get())
        track->Stop();
    if (engine::AudioSource* efx = ambienceEfx.get())
        efx->Stop();
}

// Stops the pooled one-shot effects only; ambience and music play on.
void Sounds::Stop() {
    for (auto& ref : efxSources)
        if (engine::AudioSource* s = ref.get())
            s->Stop();
}

void Sounds::ApplySfxMute() {
    for (auto& ref : efxSources)
        if (engine::AudioSource* s = ref.get())
            s->SetMute(muteSfx);
    if (engine::AudioSource* efx = ambienceEfx.get())
        efx->SetMute(muteSfx);
    if (engine::AudioSource* track = ambienceMusic.get())
        track->SetMute(muteSfx);
}

void Sounds::ToggleSfxMute(bool save) {
    // The flag flips before Save, which reads it through the source set in Init.
    muteSfx = !muteSfx;
    if (Sounds* self = instance.get())
        self->ApplySfxMute();
    if (save)
        SaveLoad::Save();
}

void Sounds::ToggleMusicMute(bool save) {
    muteMusic = !muteMusic;
    if (Sounds* self = instance.get())
        if (engine::AudioSource* music = self->musicSource.get())
            music->SetMute(muteMusic);
    if (save)
        SaveLoad::Save();
}

void Sounds::PlayChapterAudio(const ChapterAudio& chapter) {
    // Chapter 5 has its own track only at level 1: that gives MB_CH5, while level 2 gives MB_CH4,
    // the id chapter 4 uses, which PlayMusic treats as the same track.
    const bool finale = chapter.id == 5 && chapter.currentLevel == 1;
    const std::string id = "MB_CH" + std::to_string(chapter.id == 5 && !finale ? 4 : chapter.id);
    musicFadeTime = 2;
    PlayMusic(id, chapter.musicVolume);
    // The old ambience must go first, because either call below may return early, for an empty
    // list or id, and would leave it playing.
    StopAmbience();
    PlayAmbienceEffects(chapter.ambientSounds, chapter.ambienceEffectsVolume);
    PlayAmbienceMusic(chapter.ambienceMusic, chapter.ambienceMusicVolume);
}

void Sounds::Reflect(engine::FieldVisitor& v) {
    v.Field("ambienceMusic", ambienceMusic);
    v.Field("ambienceEfx", ambienceEfx);
    v.Field("musicSource", musicSource);
    v.Field("lowPitchRange", lowPitchRange);
    v.Field("highPitchRange", highPitchRange);
    v.Field("musicFadeTime", musicFadeTime);
    v.Field("fadeOutTimeMultiplier", fadeOutTimeMultiplier);
    v.Field("globalSound", globalSound);
}
