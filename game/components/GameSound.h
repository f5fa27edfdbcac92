#pragma once

#include <string>

// Plays a sound effect through the sound manager when there is one (tests and tools run without).
void PlayGameSound(const std::string& id, float volume, bool randomPitch);
