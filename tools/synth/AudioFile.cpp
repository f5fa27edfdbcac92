/*
 * Writes mono float samples to disk as WAV or Ogg Vorbis, picked by the path's ending. The WAV
 * header and samples are laid out by hand in little-endian order, while libvorbis turns samples
 * into packets and libogg packs those into pages. Both writers truncate the target first and test
 * the stream at the end, so a failed write in between surfaces as an exception only once all data
 * has been handed over.
 */
#include "tools/synth/AudioFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace synth {
namespace {

// On libvorbis's quality scale, which runs from -0.1 to 1.0; higher means larger files.
constexpr float kOggQuality = 0.4f;
constexpr int kOggSerial = 0x746D; // fixed so that the same samples give the same file

// Low byte first, whatever the host's byte order: 0x1234 is written as 34 12.
void put16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.put(static_cast<char>((v >> shift) & 0xFF));
}

std::ofstream openOutput(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return out;
}

// Flushing comes before the test because buffered bytes may fail only when they reach the disk.
// The error state sticks, so earlier failed writes are caught here too.
void finishOutput(std::ofstream& out, const std::string& path) {
    out.flush();
    if (!out)
        throw std::runtime_error("writing " + path + " failed");
}

void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

} // namespace

void writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    std::ofstream out = openOutput(path);
    // The sizes precede the data, so they are computed up front: 100 samples make 200 data bytes
    // and a RIFF size of 236, where 36 counts the header bytes after that size field.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame, then bits per sample; these must agree, e.g.
    // 44100 Hz gives 88200.
    put32(out, static_cast<uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : samples) {
        // Without the clamp, a sample beyond full scale would wrap round to the opposite sign.
        // Scaling by 32767 keeps both ends symmetric, so -32768 is not produced.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    finishOutput(out, path);
}

void writeOgg(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    std::ofstream out = openOutput(path);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, kOggQuality) != 0) {
        // Only info has been set up at this point, so it is all there is to release.
        vorbis_info_clear(&info);
        throw std::runtime_error("the vorbis encoder refused " + std::to_string(sampleRate) + " Hz");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kOggSerial);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flush, unlike pageout, emits pages that are not full. The Vorbis mapping requires audio to
    // begin on a fresh page after the three headers.
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage(out, page);

    constexpr size_t kChunk = 1024;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        const size_t count = std::min(kChunk, samples.size() - done);
        if (count == 0) {
            // A count of zero tells the encoder that the input is over; it then marks the last
            // packet, whose page ends the outer loop.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(samples.begin() + static_cast<long>(done), count, buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        // A chunk may complete no block or several, so everything ready is drained before more is
        // fed in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(out, page);
                    ended = ended || ogg_page_eos(&page);
                }
            }
        }
    }

    // The block and the encoder state refer to info, so info goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    finishOutput(out, path);
}

// The comparison is case-sensitive, and a path ending in ".WAV" throws before any file is opened.
void writeAudio(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    auto endsWith = [&](const char* ext) {
        const std::string e(ext);
        return path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
    };
    if (endsWith(".wav"))
        writeWav(path, samples, sampleRate);
    else if (endsWith(".ogg"))
        writeOgg(path, samples, sampleRate);
    else
        throw std::runtime_error(path + ": the output must end in .wav or .ogg");
}

} // namespace synth
