/*
 * Keeps one process-wide screen size and density behind static accessors.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
int screenWidth = 1920;
int screenHeight = 1080;
float screenDpi = 160;
} // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}
float Screen::dpi() {
    return screenDpi;
}

void Screen::SetSize(int width, int height) {
    // Zero or negative sizes become 1, so dividing by them stays defined.
    screenWidth = width > 0 ? width : 1;
    screenHeight = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi) {
    screenDpi = dpi;
}

} // namespace engine
