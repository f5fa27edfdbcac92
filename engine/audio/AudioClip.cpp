#include "engine/audio/AudioClip.h"

#include "engine/audio/OggVorbisDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

DecodeResult Decode(std::span<const uint8_t> bytes) {
    if (LooksLikeWav(bytes))
        return DecodeWav(bytes);
    if (LooksLikeOgg(bytes))
        return DecodeOggVorbis(bytes);
    return DecodeResult::Fail("neither WAV nor Ogg Vorbis");
}

std::shared_ptr<const AudioClip> Refuse(const std::string& source, const std::string& why) {
    Log::Warning("audio: cannot load clip '" + source + "': " + why);
    return nullptr;
}

std::shared_ptr<const AudioClip> MakeClip(std::string name, const std::string& source,
                                          std::span<const uint8_t> bytes) {
    DecodeResult result = Decode(bytes);
    if (!result.pcm)
        return Refuse(source, result.error);
    return std::make_shared<const AudioClip>(std::move(name), std::move(*result.pcm));
}

} // namespace

AudioClip::AudioClip(std::string name, PcmData pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {
    if (pcm_.channels < 1 || pcm_.channels > 2 || pcm_.sampleRate <= 0 ||
        pcm_.samples.size() % static_cast<size_t>(pcm_.channels) != 0)
        throw std::invalid_argument("AudioClip: malformed PCM for '" + name_ + "'");
}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string name, std::span<const uint8_t> bytes) {
    const std::string source = name;
    return MakeClip(std::move(name), source, bytes);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return Refuse(path, "no such file");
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
