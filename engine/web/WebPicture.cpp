/*
 * Takes the bytes of a downloaded picture through a chain of checks, then decodes, shrinks,
 * re-encodes and writes them as a PNG. Cheap tests come before costly ones, and the target folder
 * and file are touched only after encoding has succeeded. Each failure ends the chain with an
 * empty result and, if the caller passed a place for it, a reason.
 */
#include "engine/web/WebPicture.h"

#include "engine/platform/DataFile.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// Compares only the leading bytes, so a match does not mean that the rest decodes. The PNG length
// is explicit, as is the JPEG one.
bool HasPictureSignature(std::string_view bytes) {
    constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    constexpr std::string_view kJpeg("\xff\xd8\xff", 3);
    return bytes.starts_with(kPng) || bytes.starts_with(kJpeg);
}

// Returning nullopt_t lets a caller record the reason and leave in one statement.
std::nullopt_t Refuse(std::string* problem, std::string reason) {
    if (problem)
        *problem = std::move(reason);
    return std::nullopt;
}

// The folder must be a folder of its own, not a link that leads the file somewhere else.
bool MakeRealFolder(const std::filesystem::path& folder, std::string* problem) {
    // The error from creating the folder is not examined: the status read afterwards decides.
    // symlink_status does not follow a link, so a link to a folder fails the test.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto status = std::filesystem::symlink_status(folder, error);
    if (std::filesystem::is_directory(status))
        return true;
    if (problem)
        *problem = folder.string() + " is not a folder";
    return false;
}

} // namespace

std::optional<std::string> SaveDownloadedPicture(std::string_view bytes, const PictureLimits& limits,
                                                 const std::string& pngPath, std::string* problem) {
    // The stb functions take the length as an int, so a larger size would not survive the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return Refuse(problem, "empty or oversized");
    if (!HasPictureSignature(bytes))
        return Refuse(problem, "neither a PNG nor a JPEG");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return Refuse(problem, "an unreadable picture header");
    if (width <= 0 || height <= 0 || width > limits.maxSide || height > limits.maxSide)
        return Refuse(problem, "larger than " + std::to_string(limits.maxSide) + " pixels a side");
    // The final 4 asks for RGBA whatever the source has, which the resize, the buffer size and the
    // row stride below rely on. The pixels belong to stb and are released with its own function.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels)
        return Refuse(problem, std::string("it does not decode (") + stbi_failure_reason() + ")");

    // Scaled down here, once, so that showing it later costs the frame little.
    const int larger = std::max(width, height);
    std::vector<stbi_uc> scaled;
    // Points at whichever buffer is to be encoded; both outlive the encoding.
    const stbi_uc* stored = pixels.get();
    if (larger > limits.storedSide) {
        // Keeps the proportions: with storedSide 1024, 2000 x 500 becomes 1024 x 256. The floor of
        // 1 matters for thin pictures, as 2000 x 1 would otherwise round down to a height of 0.
        const int scaledWidth = std::max(1, width * limits.storedSide / larger);
        const int scaledHeight = std::max(1, height * limits.storedSide / larger);
        scaled.resize(static_cast<std::size_t>(scaledWidth) * static_cast<std::size_t>(scaledHeight) * 4);
        if (!stbir_resize_uint8(pixels.get(), width, height, 0, scaled.data(), scaledWidth, scaledHeight, 0,
                                4))
            return Refuse(problem, "it could not be scaled");
        stored = scaled.data();
        width = scaledWidth;
        height = scaledHeight;
    }
    std::vector<std::uint8_t> png;
    // The encoder hands over its output through the callback, which appends each chunk to png; an
    // empty vector afterwards means that it failed.
    stbi_write_png_to_func(
        [](void* context, void* chunk, int size) {
            const auto* begin = static_cast<const std::uint8_t*>(chunk);
            static_cast<std::vector<std::uint8_t>*>(context)->insert(
                static_cast<std::vector<std::uint8_t>*>(context)->end(), begin, begin + size);
        },
        &png, width, height, 4, stored, width * 4);
    if (png.empty())
        return Refuse(problem, "it could not be encoded");
    if (!MakeRealFolder(std::filesystem::path(pngPath).parent_path(), problem))
        return std::nullopt;
    // A cache needs no flush to disk: a picture lost in a power cut is downloaded again.
    const ReplaceOutcome outcome = ReplaceDataFile(pngPath, png, false);
    if (!outcome.written)
        return Refuse(problem, pngPath + ": " + outcome.problem);
    return pngPath;
}

} // namespace engine
