/*
 * Keeps a source's clip and settings in its own fields and mirrors them to a device voice while it
 * has one. The voice is made on the first successful play, so setters before that only store
 * values, which Voice() later applies. Everything reaches the device through VoiceDevice(), which
 * yields null once the device has been replaced. Scene loading fills the fields through Reflect,
 * Awake loads the clip and clamps the values, and OnEnable may then start playback.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::~AudioSource() {
    ReleaseVoice();
}

// A voice id means something only on the device that made it, so the generation must match too.
// After a swap from generation 0 to 1, a voice made at 0 counts as missing.
AudioDevice* AudioSource::VoiceDevice() const {
    Audio* audio = Audio::Find();
    return audio && voice_ && voiceGeneration_ == audio->deviceGeneration() ? &audio->device() : nullptr;
}

VoiceId AudioSource::Voice() {
    if (VoiceDevice())
        return voice_;
    if (!Engine::currentOrNull())
        return 0;
    Audio& audio = Audio::Get();
    AudioDevice& device = audio.device();
    voice_ = device.CreateVoice();
    voiceGeneration_ = audio.deviceGeneration();
    device.SetClip(voice_, clip_);
    device.SetVolume(voice_, volume_);
    device.SetPitch(voice_, pitch_);
    device.SetMute(voice_, mute_);
    device.SetLoop(voice_, loop_);
    return voice_;
}

// A voice left on a replaced device is just forgotten, since its id could belong to another voice
// on the new one. Zeroing voice_ lets the destructor repeat this after OnDestroy without effect.
void AudioSource::ReleaseVoice() {
    if (AudioDevice* device = VoiceDevice())
        device->DestroyVoice(voice_);
    voice_ = 0;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    if (AudioDevice* device = VoiceDevice())
        device->SetClip(voice_, clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume, volume_);
    if (AudioDevice* device = VoiceDevice())
        device->SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = ClampPitch(pitch, pitch_);
    if (AudioDevice* device = VoiceDevice())
        device->SetPitch(voice_, pitch_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (AudioDevice* device = VoiceDevice())
        device->SetMute(voice_, mute_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioDevice* device = VoiceDevice())
        device->SetLoop(voice_, loop_);
}

bool AudioSource::CanPlay() const {
    // Asked of the object rather than isActiveAndEnabled, so that a behaviour waking up beside
    // this source can play it before this source's own OnEnable has run.
    GameObject* go = gameObject();
    return enabled() && go && go->activeInHierarchy() && !go->isDestroyPending();
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip_)
        return;
    if (!CanPlay()) {
        if (!warnedDisabled_)
            Log::Warning("audio: '" + name() +
                         "' cannot play while its source is disabled or its object inactive");
        // Never reset, so a source warns once in its lifetime, however often it is played while
        // disabled.
        warnedDisabled_ = true;
        return;
    }
    // Voice() may create the voice here; 0 means there is no engine, and the call ends silently.
    if (const VoiceId voice = Voice())
        Audio::Get().device().PlayDelayed(voice, delay);
}

void AudioSource::Pause() {
    if (AudioDevice* device = VoiceDevice())
        device->Pause(voice_);
}

void AudioSource::UnPause() {
    if (AudioDevice* device = VoiceDevice())
        device->UnPause(voice_);
}

void AudioSource::Stop() {
    if (AudioDevice* device = VoiceDevice())
        device->Stop(voice_);
}

bool AudioSource::isPlaying() const {
    const AudioDevice* device = VoiceDevice();
    return device && device->IsPlaying(voice_);
}

float AudioSource::time() const {
    const AudioDevice* device = VoiceDevice();
    return device ? static_cast<float>(device->Position(voice_)) : 0.0f;
}

void AudioSource::Awake() {
    // A clip set from code before Awake wins over the path from the scene.
    if (!clip_ && !sceneClip_.empty())
        SetClip(Audio::Get().LoadClip(sceneClip_));
    // Reflect writes the fields directly, past the setters, so a loaded volume of 3 becomes 1
    // here.
    SetVolume(volume_);
    SetPitch(pitch_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    ReleaseVoice();
}

void AudioSource::Reflect(FieldVisitor& v) {
    v.Field("clip", sceneClip_);
    v.Field("volume", volume_);
    v.Field("pitch", pitch_);
    v.Field("mute", mute_);
    v.Field("loop", loop_);
    v.Field("playOnAwake", playOnAwake);
}

} // namespace engine
