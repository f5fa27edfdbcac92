/*
 * Owns the sound device, hooks its clock into the engine's frame and swaps it at run time.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioDevice.h"

namespace engine {

Audio::Audio(Engine& engine)
    : engine_(engine), device_(std::make_unique<NullAudioDevice>()),
      advanceHook_(engine.AddHook(Engine::Phase::AfterLateUpdate,
                                  [this] { device_->Advance(engine_.time().deltaTime); })) {}

Audio::~Audio() {
    // The hook's lambda captures this, so it must not outlive the service.
    engine_.RemoveHook(advanceHook_);
}

Audio& Audio::Get() {
    return Engine::current().Service<Audio>();
}

Audio* Audio::Find() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->FindService<Audio>() : nullptr;
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (!device)
        return;
    device->SetPaused(device_->paused());
    device->SetListenerVolume(device_->listenerVolume());
    device_ = std::move(device);
    // Sources compare this number with the one stored beside their voice id, so old ids are never
    // used on the new device.
    ++generation_;
}

} // namespace engine
