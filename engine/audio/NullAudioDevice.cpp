/*
 * Simulates playback without sound. Each voice pairs a VoiceSchedule, which decides whether time
 * counts as playing, with a position in its clip. Advance feeds game time to the schedule, and
 * MoveOn turns the part spent playing into a new position, wrapping or stopping at the clip's end.
 * Setters and controls do nothing for an unknown id, and queries then return false or 0.
 */
#include "engine/audio/NullAudioDevice.h"

#include <cmath>

namespace engine {

VoiceId NullAudioDevice::CreateVoice() {
    const VoiceId id = nextId_++;
    voices_.emplace(id, Voice{});
    return id;
}

void NullAudioDevice::DestroyVoice(VoiceId voice) {
    voices_.erase(voice);
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
    auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

// Setting the clip a voice already has leaves its playback alone; a different one, or null, stops
// it and goes back to the start.
void NullAudioDevice::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
    Voice* v = Find(voice);
    if (!v || v->clip == clip)
        return;
    v->clip = std::move(clip);
    v->schedule.Stop();
    v->position = 0;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice))
        v->volume = ClampVolume(volume, v->volume);
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice))
        v->pitch = ClampPitch(pitch, v->pitch);
}

void NullAudioDevice::SetMute(VoiceId voice, bool mute) {
    if (Voice* v = Find(voice))
        v->mute = mute;
}

void NullAudioDevice::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice))
        v->loop = loop;
}

void NullAudioDevice::Play(VoiceId voice) {
    PlayDelayed(voice, 0);
}

void NullAudioDevice::PlayDelayed(VoiceId voice, double delay) {
    Voice* v = Find(voice);
    if (!v || !v->clip)
        return;
    v->position = 0;
    v->schedule.PlayDelayed(delay);
}

void NullAudioDevice::Pause(VoiceId voice) {
    if (Voice* v = Find(voice))
        v->schedule.Pause();
}

void NullAudioDevice::UnPause(VoiceId voice) {
    if (Voice* v = Find(voice))
        v->schedule.UnPause();
}

void NullAudioDevice::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->schedule.Stop();
        v->position = 0;
    }
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->schedule.active();
}

double NullAudioDevice::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0;
}

float NullAudioDevice::Loudness(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || v->mute || paused_ || !v->schedule.started() || v->schedule.paused())
        return 0;
    return v->volume * listenerVolume_;
}

void NullAudioDevice::Advance(double seconds) {
    if (paused_)
        return;
    // A delayed voice moves only by the part of the step left after its delay, which the schedule
    // returns as playedSeconds.
    for (auto& [id, voice] : voices_)
        MoveOn(voice, voice.schedule.Advance(seconds).playedSeconds);
}

void NullAudioDevice::MoveOn(Voice& voice, double seconds) {
    if (!voice.schedule.started() || !(seconds > 0))
        return;
    // The clip is not null here: PlayDelayed refuses a voice without one, and SetClip stops the
    // schedule on a change.
    const double length = voice.clip->length();
    voice.position += seconds * voice.pitch;
    if (voice.position < length - VoiceSchedule::kTimeEpsilon)
        return;
    // In a 2 s loop, 1.9 s plus 0.2 s at pitch 1 gives 2.1 and wraps to 0.1. A sum just short of
    // the end, such as 1.9999999, passes through fmod unchanged, so it is set to 0 by hand.
    if (voice.loop && length > 0) {
        voice.position = std::fmod(voice.position, length);
        if (voice.position > length - VoiceSchedule::kTimeEpsilon)
            voice.position = 0;
        return;
    }
    voice.schedule.Stop();
    voice.position = 0;
}

} // namespace engine
