#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Checks a downloaded picture and stores it as a PNG texture file.  The size is read from the
// header before anything is decoded, so a picture that claims to be huge costs no memory; a
// picture that fails to decode, or is larger than maxSide in either direction, is refused.
// Returns the path written.
std::optional<std::string> SaveDownloadedPicture(std::string_view bytes, int maxSide,
                                                 const std::string& pngPath);

} // namespace engine
