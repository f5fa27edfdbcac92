/*
 * Compares the PNG files in the build folder with the manifest, reading just the start of each
 * file instead of decoding it.
 */
#include "ArtAssets.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>

namespace art {
namespace {

namespace fs = std::filesystem;

// The first byte is the highest: 0, 0, 2, 0 gives 512.
std::uint32_t BigEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Width and height from a PNG's header chunk; {0, 0} when the file is not a PNG.
std::array<std::uint32_t, 2> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Bytes 0-7 hold the signature, 12-15 the chunk type, 16-19 the width and 20-23 the height. A
    // shorter file makes the read fail and is reported as {0, 0}.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(std::begin(kSignature), std::end(kSignature), head.begin()) ||
        std::string(head.begin() + 12, head.begin() + 16) != "IHDR")
        return {0, 0};
    return {BigEndian(&head[16]), BigEndian(&head[20])};
}

TEST(BuiltPictures, EveryPictureIsRenderedAtItsManifestSize) {
    const fs::path built = fs::path(TM_BINARY_DIR) / "assets";
    for (const auto& picture : ReadManifest()) {
        const auto file = built / (picture.path + ".png");
        // A missing file ends the test, while wrong sizes are collected across pictures.
        ASSERT_TRUE(fs::exists(file)) << file << " was not built";
        const auto size = PngSize(file);
        EXPECT_EQ(size[0], std::uint32_t(picture.width)) << picture.path;
        EXPECT_EQ(size[1], std::uint32_t(picture.height)) << picture.path;
    }
    EXPECT_TRUE(fs::exists(built / "UI" / "slices.json"));
}

} // namespace
} // namespace art
