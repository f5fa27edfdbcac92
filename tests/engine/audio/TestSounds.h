#pragma once

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace engine::testing {

// A sine tone as a clip, the same on every channel.
inline std::shared_ptr<const AudioClip> ToneClip(double seconds, int sampleRate = 44100,
                                                 double frequency = 440, double amplitude = 1.0,
                                                 int channels = 1) {
    PcmData pcm;
    pcm.channels = channels;
    pcm.sampleRate = sampleRate;
    // Rounded to the nearest whole frame; zero seconds gives a clip without samples.
    const auto frames = static_cast<size_t>(std::llround(seconds * sampleRate));
    for (size_t i = 0; i < frames; ++i) {
        // Amplitude 1 reaches 32767, the top of the 16-bit range, so a larger amplitude would not
        // fit the samples.
        const double v =
            amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate);
        for (int c = 0; c < channels; ++c)
            pcm.samples.push_back(static_cast<int16_t>(std::lround(v * 32767)));
    }
    return std::make_shared<const AudioClip>("tone", std::move(pcm));
}

// Assembles RIFF/WAVE bytes chunk by chunk, so tests can build good and broken files alike.
class WavBuilder {
public:
    // Chunks land in the file in call order. The default declaredSize stands for the real body
    // size; any other value is written as given, even if it contradicts the body.
    WavBuilder& Chunk(const char id[4], const std::vector<uint8_t>& body,
                      uint32_t declaredSize = UINT32_MAX) {
        Append(id, 4);
        PutU32(declaredSize == UINT32_MAX ? static_cast<uint32_t>(body.size()) : declaredSize);
        bytes_.insert(bytes_.end(), body.begin(), body.end());
        // RIFF chunks start at even offsets. The padding byte is not part of the declared size: a
        // body of 3 bytes declares 3 but takes up 4.
        if (body.size() % 2)
            bytes_.push_back(0);
        return *this;
    }
    WavBuilder& Format(uint16_t encoding, uint16_t channels, uint32_t rate, uint16_t bits) {
        std::vector<uint8_t> body;
        // Bytes per frame over all channels: 2 channels of 16 bits make 4, and at 44100 Hz that is
        // 176400 bytes per second.
        const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
        Put16(body, encoding);
        Put16(body, channels);
        Put32(body, rate);
        Put32(body, rate * block);
        Put16(body, block);
        Put16(body, bits);
        return Chunk("fmt ", body);
    }
    std::vector<uint8_t> Build() const {
        std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
        // The RIFF size leaves out its own 8-byte header but includes the 4 bytes of WAVE.
        Put32(out, static_cast<uint32_t>(bytes_.size() + 4));
        out.insert(out.end(), {'W', 'A', 'V', 'E'});
        out.insert(out.end(), bytes_.begin(), bytes_.end());
        return out;
    }

    // Writes the low byte first whatever the host's byte order, so 0x1234 becomes 34 12.
    static void Put16(std::vector<uint8_t>& out, uint16_t v) {
        out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)});
    }
    static void Put32(std::vector<uint8_t>& out, uint32_t v) {
        out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
    }
    static void PutFloat(std::vector<uint8_t>& out, float v) {
        uint32_t bits;
        // Copies the bit pattern, where a cast would convert the number.
        std::memcpy(&bits, &v, sizeof bits);
        Put32(out, bits);
    }

private:
    void Append(const char* data, size_t n) { bytes_.insert(bytes_.end(), data, data + n); }
    void PutU32(uint32_t v) { Put32(bytes_, v); }
    std::vector<uint8_t> bytes_;
};

// Silence as a mono WAV: 8-bit (the middle value) or 16-bit (zero).
inline std::vector<uint8_t> SilentWav(double seconds, uint32_t rate = 8000, uint16_t bits = 16) {
    const auto frames = static_cast<size_t>(std::llround(seconds * rate));
    const std::vector<uint8_t> data(frames * bits / 8, bits == 8 ? 0x80 : 0);
    return WavBuilder().Format(1, 1, rate, bits).Chunk("data", data).Build();
}

// Writes bytes to a file, making its folder.
inline void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A short 16-bit mono WAV at 44.1 kHz, counting up sample by sample.
inline std::vector<uint8_t> SmallWav(int frames = 441) {
    // Two bytes per sample, so the default 441 frames give 882 bytes, or 10 ms. Counts past 32767
    // read back as negative samples.
    std::vector<uint8_t> data;
    for (int i = 0; i < frames; ++i)
        WavBuilder::Put16(data, static_cast<uint16_t>(i));
    return WavBuilder().Format(1, 1, 44100, 16).Chunk("data", data).Build();
}

// A fresh folder, used as the only asset folder while the object lives.
class TempAssetFolder {
public:
    explicit TempAssetFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("tm-audio-" + name)), previous_(Resources::roots()) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        Resources::SetRoots({path.string()});
    }
    ~TempAssetFolder() {
        Resources::SetRoots(previous_);
        std::filesystem::remove_all(path);
    }
    // Writes a file at a path relative to the folder and returns its full path.
    std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        const std::filesystem::path file = path / relative;
        WriteFile(file, bytes);
        return file.string();
    }

    const std::filesystem::path path;

private:
    std::vector<std::string> previous_;
};

// Collects log lines for the lifetime of the object.
class CapturedLog {
public:
    CapturedLog() {
        // The sink holds a pointer to this object, so the object must stay where it is while
        // capturing. Each line is copied, as the view may not outlast the call.
        previous_ = Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~CapturedLog() { Log::SetSink(std::move(previous_)); }
    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

} // namespace engine::testing
