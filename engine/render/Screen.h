#pragma once

namespace engine {

// The size of the screen (window or offscreen target) in pixels.  The platform layer sets it;
// headless runs use the size given on the command line.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

} // namespace engine
