#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct PictureLimits {
    int maxSide = 2048;    // a picture larger than this in either direction is refused
    int storedSide = 1024; // a larger one is scaled down to this before it is stored
};

// Checks a downloaded picture and stores it as a PNG texture file.  Only PNG and JPEG are taken,
// by their signatures; the size is read from the header before anything is decoded, so a picture
// that claims to be huge costs no memory.  The file is replaced whole, never written through a
// link, and left alone when something other than a regular file is at its place.  Slow (it
// decodes and encodes), safe on any thread, and it logs nothing: the reason for a refusal goes to
// problem.  Returns the path written.
std::optional<std::string> SaveDownloadedPicture(std::string_view bytes, const PictureLimits& limits,
                                                 const std::string& pngPath, std::string* problem = nullptr);

} // namespace engine
