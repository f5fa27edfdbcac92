#pragma once

#include "engine/audio/OggVorbisDecoder.h"
#include "engine/audio/PcmData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound, immutable to its users.  Clips are shared: voices and the clip cache hold them by
// shared_ptr, and two loads of the same path through the cache give the same clip.
// Ogg Vorbis clips are decoded only when their samples are first asked for (by a device that
// really plays), so runs without sound pay just for reading their headers.  Main thread only.
class AudioClip {
public:
    AudioClip(std::string name, PcmData pcm);
    // An Ogg Vorbis clip known by its headers; `bytes` are decoded on first use.
    AudioClip(std::string name, const OggVorbisInfo& info, std::vector<uint8_t> bytes);

    // Reads a WAV or Ogg Vorbis file, told apart by its contents.  A missing or unreadable file
    // gives null and one log line naming the path and the reason.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    // The same for bytes already in memory; `name` is used for the clip and in the log line.
    static std::shared_ptr<const AudioClip> FromBytes(std::string name, std::span<const uint8_t> bytes);

    // The file name without folder or extension.
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // As the headers promise; once decoded, what was decoded (less, for a damaged stream).
    size_t frames() const { return frames_; }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }
    // Interleaved signed 16-bit samples; empty when the stream proved undecodable.
    const std::vector<int16_t>& samples() const;

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    mutable size_t frames_;
    mutable std::vector<int16_t> samples_;
    mutable std::vector<uint8_t> encoded_; // Ogg Vorbis bytes until decoded
};

} // namespace engine
