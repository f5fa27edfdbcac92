#pragma once

#include "engine/audio/PcmData.h"

#include <cstdint>
#include <span>

namespace engine {

// Ogg Vorbis, mono or stereo, decoded whole.
bool LooksLikeOgg(std::span<const uint8_t> bytes);
DecodeResult DecodeOggVorbis(std::span<const uint8_t> bytes);

} // namespace engine
