/*
 * Turns picture bytes in memory into a PNG file, giving up with an empty result at the first step
 * that fails.
 */
#include "engine/web/WebPicture.h"

#include <climits>
#include <filesystem>
#include <memory>
#include <stb_image.h>
#include <stb_image_write.h>
#include <system_error>

namespace engine {

std::optional<std::string> SaveDownloadedPicture(std::string_view bytes, int maxSide,
                                                 const std::string& pngPath) {
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return std::nullopt;
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        return std::nullopt;
    // Asking for 4 channels makes a row width * 4 bytes whatever the file holds; channels receives
    // the file's own count.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels)
        return std::nullopt;
    std::error_code ignored;
    // An error here is not reported, since a missing folder makes the write below fail.
    std::filesystem::create_directories(std::filesystem::path(pngPath).parent_path(), ignored);
    if (!stbi_write_png(pngPath.c_str(), width, height, 4, pixels.get(), width * 4))
        return std::nullopt;
    return pngPath;
}

} // namespace engine
