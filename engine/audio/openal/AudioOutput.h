#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

// The device a windowed run plays through: OpenAL when an output opens, otherwise the silent
// null device (which keeps the same playing state), with one log line saying so.
std::unique_ptr<AudioDevice> OpenAudioOutput();

} // namespace engine
