#pragma once

#include <string>
#include <vector>

namespace synth {

// 16-bit PCM mono WAV. Throws std::runtime_error when the file cannot be written.
void writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

// Ogg Vorbis mono, variable bit rate. Throws std::runtime_error on failure.
void writeOgg(const std::string& path, const std::vector<float>& samples, int sampleRate);

// Chooses the format by the file's extension (.wav or .ogg).
void writeAudio(const std::string& path, const std::vector<float>& samples, int sampleRate);

} // namespace synth
