#pragma once

#include <stb_image_write.h>
#include <string>
#include <vector>

namespace web_test {

// The bytes of a small grey PNG, as a server would send them.
inline std::string Png(int width, int height, unsigned char grey) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), grey);
    std::string bytes;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<size_t>(size));
        },
        &bytes, width, height, 4, pixels.data(), width * 4);
    return bytes;
}

} // namespace web_test
