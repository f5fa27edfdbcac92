#pragma once

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

#include <cstdint>
#include <memory>

namespace engine {

// The running engine's sound service: it owns the device every AudioSource plays through (the
// silent null device until the application installs a real one) and moves that device's clock
// on once per frame, after LateUpdate, by the frame's game time.
class Audio {
public:
    explicit Audio(Engine& engine);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The current engine's service, made on first use.
    static Audio& Get();
    // The same, or null when nothing has used audio yet (for teardown paths).
    static Audio* Find();

    AudioDevice& device() { return *device_; }
    // Replaces the device.  Sources made voices on the old one; they remake them on the new one
    // with their settings, stopped.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    // Changes whenever the device is replaced, so sources can tell their voices are stale.
    uint64_t deviceGeneration() const { return generation_; }

    // The clip at a resource path ("Sounds/Click", "Music/Theme"), decoded once; null (with one
    // log line) when there is none.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& resourcePath) {
        return clips_.Load(resourcePath);
    }

    // Application focus: freezes or resumes every sound at once.
    void SetPaused(bool paused) { device_->SetPaused(paused); }
    bool paused() const { return device_->paused(); }
    void SetListenerVolume(float volume) { device_->SetListenerVolume(volume); }
    float listenerVolume() const { return device_->listenerVolume(); }

private:
    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    AudioClipCache clips_;
    uint64_t generation_ = 0;
    Engine::HookId advanceHook_;
};

} // namespace engine
