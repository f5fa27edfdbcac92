#include "engine/audio/AudioSource.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::~AudioSource() {
    ReleaseVoice();
}

VoiceId AudioSource::ExistingVoice() const {
    const Audio* audio = Audio::Find();
    return audio && voice_ && voiceGeneration_ == audio->deviceGeneration() ? voice_ : 0;
}

VoiceId AudioSource::Voice() {
    if (const VoiceId voice = ExistingVoice())
        return voice;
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

void AudioSource::ReleaseVoice() {
    if (const VoiceId voice = ExistingVoice())
        Audio::Find()->device().DestroyVoice(voice);
    voice_ = 0;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    if (const VoiceId voice = ExistingVoice())
        Audio::Find()->device().SetClip(voice, clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume, volume_);
    if (const VoiceId voice = ExistingVoice())
        Audio::Find()->device().SetVolume(voice, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = ClampPitch(pitch, pitch_);
    if (const VoiceId voice = ExistingVoice())
        Audio::Find()->device().SetPitch(voice, pitch_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (const VoiceId voice = ExistingVoice())
        Audio::Find()->device().SetMute(voice, mute_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (const VoiceId voice = ExistingVoice())
        Audio::Find()->device().SetLoop(voice, loop_);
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
        warnedDisabled_ = true;
        return;
    }
    if (const VoiceId voice = Voice())
        Audio::Get().device().PlayDelayed(voice, delay);
}

void AudioSource::Pause() {
    if (const VoiceId voice = ExistingVoice())
        Audio::Find()->device().Pause(voice);
}

void AudioSource::UnPause() {
    if (const VoiceId voice = ExistingVoice(); voice && CanPlay())
        Audio::Find()->device().UnPause(voice);
}

void AudioSource::Stop() {
    if (const VoiceId voice = ExistingVoice())
        Audio::Find()->device().Stop(voice);
}

bool AudioSource::isPlaying() const {
    const VoiceId voice = ExistingVoice();
    return voice && Audio::Find()->device().IsPlaying(voice);
}

float AudioSource::time() const {
    const VoiceId voice = ExistingVoice();
    return voice ? static_cast<float>(Audio::Find()->device().Position(voice)) : 0.0f;
}

void AudioSource::Awake() {
    if (!clip_ && !sceneClip_.empty())
        SetClip(Audio::Get().LoadClip(sceneClip_));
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
