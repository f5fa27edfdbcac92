#pragma once

#include "engine/audio/PcmData.h"

#include <cstdint>
#include <span>

namespace engine {

// RIFF/WAVE with 8-bit unsigned or 16-bit signed PCM, or 32-bit float (also in the extensible
// header), mono or stereo.  A data chunk that claims more bytes than the file holds is read up
// to the last whole frame, as writers that were cut off leave it.
bool LooksLikeWav(std::span<const uint8_t> bytes);
DecodeResult DecodeWav(std::span<const uint8_t> bytes);

} // namespace engine
