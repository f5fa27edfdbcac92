#pragma once

// Classifies the screen once at start-up and publishes the UI scale and the screen-edge margins
// the menus, windows and HUD lay themselves out with.
class ScaleManager {
public:
    enum class RatioType { Ipad = 0, AndroidTablet = 1, HD = 2, Wide = 3 };

    static RatioType screenRatio;
    static int leftMargin;
    static int rightMargin;
    static int leftGameUIMargin;
    static float menuCameraAdjust;
    static float uiScale;

    // Reads the screen size and the tablet UI scale of the settings.
    static void Init();
    static RatioType Classify(int width, int height);
    static bool IsTablet() {
        return screenRatio == RatioType::Ipad || screenRatio == RatioType::AndroidTablet;
    }
};
