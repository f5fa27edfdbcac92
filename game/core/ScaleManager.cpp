/*
 * Sorts the screen by aspect ratio and derives the layout values from the result. Init resets each
 * margin and scale before applying the adjustments, so calling it again leaves nothing behind from
 * a previous class.
 */
#include "game/core/ScaleManager.h"

#include "engine/render/Screen.h"
#include "game/core/Settings.h"

ScaleManager::RatioType ScaleManager::screenRatio = ScaleManager::RatioType::Ipad;
int ScaleManager::leftMargin = 0;
int ScaleManager::rightMargin = 0;
int ScaleManager::leftGameUIMargin = 0;
float ScaleManager::menuCameraAdjust = 0;
float ScaleManager::uiScale = 1;

ScaleManager::RatioType ScaleManager::Classify(int width, int height) {
    // 2400x1080 (2.22) is Wide, 1920x1080 (1.78) HD, 1280x800 (1.6) AndroidTablet and 1024x768
    // (1.33) Ipad. A zero height counts as 1.0, hence Ipad.
    const float r = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    if (r > 1.8f)
        return RatioType::Wide;
    if (r < 1.35f)
        return RatioType::Ipad;
    if (r > 1.4f && r < 1.7f)
        return RatioType::AndroidTablet;
    return RatioType::HD;
}

void ScaleManager::Init() {
    screenRatio = Classify(engine::Screen::width(), engine::Screen::height());
    leftMargin = rightMargin = leftGameUIMargin = 0;
    menuCameraAdjust = 0;
    uiScale = 1;
    if (screenRatio == RatioType::Wide) {
        leftMargin = 80;
        rightMargin = -70;
        leftGameUIMargin = 30;
        menuCameraAdjust = 1;
    }
    // Settings::Init must run earlier, or tablets keep a scale of 1.
    if (IsTablet() && Settings::instance)
        uiScale = Settings::instance->tabletUiScale;
}
