#pragma once

#include "engine/audio/PcmData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded, immutable sound.  Clips are shared: voices and the clip cache hold them by
// shared_ptr, and two loads of the same path through the cache give the same clip.
class AudioClip {
public:
    AudioClip(std::string name, PcmData pcm);

    // Reads a WAV or Ogg Vorbis file, told apart by its contents.  A missing or unreadable file
    // gives null and one log line naming the path and the reason.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    // The same for bytes already in memory; `name` is used for the clip and in the log line.
    static std::shared_ptr<const AudioClip> FromBytes(std::string name, std::span<const uint8_t> bytes);

    // The file name without folder or extension.
    const std::string& name() const { return name_; }
    int channels() const { return pcm_.channels; }
    int sampleRate() const { return pcm_.sampleRate; }
    size_t frames() const { return pcm_.samples.size() / static_cast<size_t>(pcm_.channels); }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames()) / pcm_.sampleRate; }
    // Interleaved signed 16-bit samples.
    const std::vector<int16_t>& samples() const { return pcm_.samples; }

private:
    std::string name_;
    PcmData pcm_;
};

} // namespace engine
