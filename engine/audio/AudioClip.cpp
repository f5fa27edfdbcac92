/*
 * Turns WAV or Ogg Vorbis bytes into shared clips. A file or a memory block goes through the same
 * content check. WAV is decoded to samples at once, while Ogg Vorbis is only probed and its bytes
 * kept until samples() is called. Load problems end in one warning and a null clip, but the
 * constructors throw on malformed values.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggVorbisDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

std::shared_ptr<const AudioClip> Refuse(const std::string& source, const std::string& why) {
    Log::Warning("audio: cannot load clip '" + source + "': " + why);
    return nullptr;
}

std::shared_ptr<const AudioClip> MakeClip(std::string name, const std::string& source,
                                          std::span<const uint8_t> bytes) {
    if (LooksLikeWav(bytes)) {
        DecodeResult wav = DecodeWav(bytes);
        if (!wav.pcm)
            return Refuse(source, wav.error);
        return std::make_shared<const AudioClip>(std::move(name), std::move(*wav.pcm));
    }
    if (LooksLikeOgg(bytes)) {
        OggVorbisProbe ogg = ProbeOggVorbis(bytes);
        if (!ogg.info)
            return Refuse(source, ogg.error);
        return std::make_shared<const AudioClip>(std::move(name), *ogg.info,
                                                 std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    return Refuse(source, "neither WAV nor Ogg Vorbis");
}

} // namespace

AudioClip::AudioClip(std::string name, PcmData pcm)
    : name_(std::move(name)), channels_(pcm.channels), sampleRate_(pcm.sampleRate), frames_(0),
      samples_(std::move(pcm.samples)) {
    // The channel check comes first because it guards the modulo against zero. Six stereo samples
    // give 3 frames; seven would throw.
    if (channels_ < 1 || channels_ > 2 || sampleRate_ <= 0 ||
        samples_.size() % static_cast<size_t>(channels_) != 0)
        throw std::invalid_argument("AudioClip: malformed PCM for '" + name_ + "'");
    frames_ = samples_.size() / static_cast<size_t>(channels_);
}

AudioClip::AudioClip(std::string name, const OggVorbisInfo& info, std::vector<uint8_t> bytes)
    : name_(std::move(name)), channels_(info.channels), sampleRate_(info.sampleRate), frames_(info.frames),
      encoded_(std::move(bytes)) {
    if (channels_ < 1 || channels_ > 2 || sampleRate_ <= 0)
        throw std::invalid_argument("AudioClip: malformed stream info for '" + name_ + "'");
}

// Decodes on the first call, then serves the stored samples. A non-empty encoded_ marks a clip
// still to be decoded, so clearing it makes even a failed decode happen only once.
const std::vector<int16_t>& AudioClip::samples() const {
    if (encoded_.empty())
        return samples_;
    DecodeResult decoded = DecodeOggVorbis(encoded_);
    encoded_ = {};
    if (decoded.pcm) {
        samples_ = std::move(decoded.pcm->samples);
        // Cuts off anything decoded beyond the length the headers gave: with frames_ 100 in
        // stereo, at most 200 samples stay.
        samples_.resize(std::min(samples_.size(), frames_ * static_cast<size_t>(channels_)));
    } else {
        Log::Warning("audio: clip '" + name_ + "' cannot be decoded: " + decoded.error);
    }
    // After a failed decode samples_ is empty, so frames() and length() drop to 0.
    frames_ = samples_.size() / static_cast<size_t>(channels_);
    return samples_;
}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string name, std::span<const uint8_t> bytes) {
    // Copied first, because name is moved from in the same call that needs its text for warnings.
    const std::string source = name;
    return MakeClip(std::move(name), source, bytes);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return Refuse(path, "no such file");
    // Opened at the end so that tellg gives the size; the seekg below goes back before reading.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0)
        return Refuse(path, "cannot open the file");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size))
        return Refuse(path, "read error");
    return MakeClip(std::filesystem::path(path).stem().string(), path, bytes);
}

} // namespace engine
