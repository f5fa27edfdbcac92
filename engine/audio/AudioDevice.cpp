/*
 * Bounds volume and pitch. NaN is tested first because std::clamp would return it unchanged, its
 * comparisons all being false.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ClampVolume(float volume, float previous) {
    return std::isnan(volume) ? previous : std::clamp(volume, 0.0f, 1.0f);
}

float ClampPitch(float pitch, float previous) {
    return std::isnan(pitch) ? previous : std::clamp(pitch, AudioDevice::kMinPitch, AudioDevice::kMaxPitch);
}

} // namespace engine
