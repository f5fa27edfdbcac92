#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceSchedule.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <memory>
#include <unordered_map>

namespace engine {

// Plays through OpenAL Soft: one buffer per clip, one source per voice, all sounds
// non-positional (stereo clips reach the speakers as authored).  Delayed starts are counted in
// game time by Advance, like every other timer of the game.  Only one such device can be open
// at a time, because OpenAL calls go to the process's current context.
class OpenALAudioDevice final : public AudioDevice {
public:
    // The system's default output; null when none opens.
    static std::unique_ptr<OpenALAudioDevice> Create();
    // A device that mixes into memory instead of a speaker, stereo 32-bit float at `sampleRate`,
    // only when Render is called; null when the library cannot do that.
    static std::unique_ptr<OpenALAudioDevice> CreateLoopback(int sampleRate);
    ~OpenALAudioDevice() override;

    // Loopback devices only: mixes the next `frames` frames into `out` (two floats a frame).
    void Render(float* out, int frames);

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

    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }
    void SetListenerVolume(float volume) override;
    float listenerVolume() const override { return listenerVolume_; }

    void Advance(double seconds) override;

private:
    using RenderFunction = void(ALC_APIENTRY*)(ALCdevice*, ALCvoid*, ALCsizei);
    OpenALAudioDevice(ALCdevice* device, ALCcontext* context, RenderFunction render);
    static std::unique_ptr<OpenALAudioDevice> Open(ALCdevice* device, const ALCint* attributes,
                                                   RenderFunction render);

    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip; // null also when its buffer could not be made
        float volume = 1;
        float pitch = 1;
        bool mute = false;
        VoiceSchedule schedule;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    ALint SourceState(const Voice& voice) const;
    void StartSource(Voice& voice, double offsetSeconds);
    // Notices that a source has played out, so the voice's schedule agrees with it.
    void SyncEnded(Voice& voice);
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void ReleaseUnusedBuffers();

    ALCdevice* device_;
    ALCcontext* context_;
    RenderFunction render_;
    bool directChannels_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    VoiceId nextId_ = 1;
    bool paused_ = false;
    float listenerVolume_ = 1;
    bool reportedSourceShortage_ = false;
};

} // namespace engine
