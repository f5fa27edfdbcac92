#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceSchedule.h"

#include <unordered_map>

namespace engine {

// The device of headless runs and tests: it plays nothing but keeps every voice's state as a
// real device would, by clip length and pitch, moved on by Advance in game time.
class NullAudioDevice final : public AudioDevice {
public:
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;

    void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetMute(VoiceId voice, bool mute) override;
    void SetLoop(VoiceId voice, bool loop) override;

    void Play(VoiceId voice) override;
    void PlayDelayed(VoiceId voice, double delay) override;
    void Pause(VoiceId voice) override;
    void UnPause(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

    void SetPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }
    void SetListenerVolume(float volume) override { listenerVolume_ = ClampVolume(volume, listenerVolume_); }
    float listenerVolume() const override { return listenerVolume_; }

    void Advance(double seconds) override;

    // What a listener would hear of the voice, as a share of full scale: its volume times the
    // listener volume while it sounds, 0 while muted, stopped, waiting, paused or device-paused.
    float Loudness(VoiceId voice) const;
    size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        float pitch = 1;
        bool mute = false;
        bool loop = false;
        VoiceSchedule schedule;
        double position = 0; // seconds into the clip
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    static void MoveOn(Voice& voice, double seconds);

    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    bool paused_ = false;
    float listenerVolume_ = 1;
};

} // namespace engine
