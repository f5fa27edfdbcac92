/*
 * Finds an item's picture among the assets and reads its pixel size straight from the PNG header,
 * without decoding the image. Find builds the path, resolves it to a file and asks PngSize for the
 * size; if a step fails, the result keeps its default size and names the placeholder sprite.
 */
#include "game/inventory/ItemPicture.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

namespace {

// The width and height in a PNG's header chunk, which always comes first.
std::optional<engine::Vec2> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Eight signature bytes, a 4-byte chunk length, the chunk type at 12, width at 16 and height
    // at 20: 24 bytes cover it all. A shorter file fails the read.
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
        return std::nullopt;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin()) || header[12] != 'I' ||
        header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
        return std::nullopt;
    // PNG stores integers high byte first, so bytes 0, 0, 1, 0 give 256. Casting before shifting
    // keeps a high top byte out of the sign bit of int.
    auto bigEndian = [&](size_t at) {
        return static_cast<std::uint32_t>(header[at]) << 24 |
               static_cast<std::uint32_t>(header[at + 1]) << 16 |
               static_cast<std::uint32_t>(header[at + 2]) << 8 | static_cast<std::uint32_t>(header[at + 3]);
    };
    const std::uint32_t width = bigEndian(16), height = bigEndian(20);
    if (width == 0 || height == 0)
        return std::nullopt;
    return engine::Vec2(static_cast<float>(width), static_cast<float>(height));
}

} // namespace

// Levels below 10 get a leading zero: chapter 1, level 2, item "key" gives Chapter1/02/key. Find
// supplies the extension when resolving.
std::string ItemPicture::PathFor(int chapter, int level, const std::string& itemId) {
    return "Chapter" + std::to_string(chapter) + "/" + (level < 10 ? "0" : "") + std::to_string(level) + "/" +
           itemId;
}

ItemPicture ItemPicture::Find(int chapter, int level, const std::string& itemId) {
    const std::string path = PathFor(chapter, level, itemId);
    ItemPicture picture;
    if (engine::Resources::IsSafeRelativePath(path))
        if (const auto file = engine::Resources::Resolve(path, {".png"}))
            if (const auto size = PngSize(*file)) {
                picture.sprite = path;
                picture.size = *size;
                picture.found = true;
                return picture;
            }
    engine::Log::Warning("Inventory: no picture " + path + ".png for item " + itemId +
                         ", showing a placeholder");
    picture.sprite = PLACEHOLDER;
    return picture;
}
