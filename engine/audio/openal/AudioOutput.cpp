/*
 * Tries the OpenAL device first and falls back to the null one, so the caller gets a non-null
 * device either way.
 */
#include "engine/audio/openal/AudioOutput.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/openal/OpenALAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioDevice> OpenAudioOutput() {
    if (auto device = OpenALAudioDevice::Create())
        return device;
    Log::Info("audio: no sound output device could be opened; playing silently");
    return std::make_unique<NullAudioDevice>();
}

} // namespace engine
