#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Plays clips on its game object through the engine's audio device.  Sounds are not
// positional.  A source plays only while it is enabled on an active object: disabling it or
// deactivating its object stops it, and destroying it frees its voice.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the source; the same clip changes nothing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume); // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch); // clamped to [AudioDevice::kMinPitch, kMaxPitch]
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // Start playing whenever the source becomes enabled.
    bool playOnAwake = true;

    // Plays the clip from its start (restarting it when already playing).  Does nothing without
    // a clip or while the source is disabled or its object inactive.
    void Play();
    // The same after `delay` seconds of game time; meanwhile the source counts as playing.
    void PlayDelayed(float delay);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Editable fields; "clip" is a resource path ("Sounds/rainAmbience") loaded on Awake.
    // Loaded values are brought into range on Awake.
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "AudioSource"; }

private:
    bool CanPlay() const;
    // The voice on the current device, made (with this source's settings) when missing or
    // left behind on a replaced device; 0 when there is no engine to play through.
    VoiceId Voice();
    // The device holding this source's voice, or null when it has none there (queries never
    // make a voice).
    AudioDevice* VoiceDevice() const;
    void ReleaseVoice();

    std::shared_ptr<const AudioClip> clip_;
    std::string sceneClip_; // the resource path a scene file names
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    VoiceId voice_ = 0;
    uint64_t voiceGeneration_ = 0;
    bool warnedDisabled_ = false;
};

} // namespace engine
