#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

// A voice is one playing slot of a device (what a sound source plays through).  Id 0 is never
// a voice; operations on an id that is not (or no longer) a voice do nothing.
using VoiceId = uint32_t;

// What the game plays sound through.  All calls come from the main thread.  The device keeps
// the play state of each voice: after Play a voice is playing until its clip has run out at
// its pitch (never, when looping), Stop or Pause; after PlayDelayed it counts as playing while
// it waits for its delay, which elapses in Advance.  A voice without a clip never plays.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // Changing the clip stops the voice; setting the clip it already has changes nothing.
    virtual void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0; // clamped to [0, 1]
    virtual void SetPitch(VoiceId voice, float pitch) = 0;   // clamped to [kMinPitch, kMaxPitch]
    virtual void SetMute(VoiceId voice, bool mute) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;

    // Plays from the start, also when already playing or paused.
    virtual void Play(VoiceId voice) = 0;
    // Plays from the start after `delay` seconds of Advance.
    virtual void PlayDelayed(VoiceId voice, double delay) = 0;
    // Freezes a playing or waiting voice; UnPause continues it where it was.
    virtual void Pause(VoiceId voice) = 0;
    virtual void UnPause(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip (0 when stopped or still waiting).
    virtual double Position(VoiceId voice) const = 0;

    // Freezes every voice and delay at once (the application lost focus); voices keep counting
    // as playing.
    virtual void SetPaused(bool paused) = 0;
    virtual bool paused() const = 0;
    // Overall loudness, applied on top of every voice's volume; clamped to [0, 1].
    virtual void SetListenerVolume(float volume) = 0;
    virtual float listenerVolume() const = 0;

    // Moves the device's clock on by `seconds` of game time: delays elapse, and a device that
    // does not play for real moves its voices on.
    virtual void Advance(double seconds) = 0;

    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 16.0f;
};

// The clamping rules of AudioDevice, shared by every device.  A value that is not a number
// leaves the previous one in place.
float ClampVolume(float volume, float previous);
float ClampPitch(float pitch, float previous);

} // namespace engine
