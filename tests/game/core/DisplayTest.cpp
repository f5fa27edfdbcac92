/*
 * Tests how ScaleManager sorts screens by shape and sets margins and scale, and when
 * QualityManager lowers the resolution. ScaleManager keeps its results in static members, so each
 * Init is preceded by a new screen size. The quality test steps the engine by hand and overwrites
 * fps before each check, which controls the measured time and the frame rate separately.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "game/core/QualityManager.h"
#include "game/core/ScaleManager.h"
#include "game/core/Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleManagerTest, ScreenClassesByAspectRatio) {
    using R = ScaleManager::RatioType;
    // The ratios are 1.78, 1.33, 1.6, 2.17, 1.38, 1.35 and 1.4. The last three lie between the two
    // tablet shapes and still count as HD, so the tablet classes are narrow bands and not ranges
    // that meet.
    const struct {
        int w, h;
        R expected;
    } cases[] = {{1920, 1080, R::HD},   {1024, 768, R::Ipad}, {1280, 800, R::AndroidTablet},
                 {2340, 1080, R::Wide}, {1380, 1000, R::HD},  {1350, 1000, R::HD},
                 {1400, 1000, R::HD}};
    for (const auto& c : cases)
        EXPECT_EQ(ScaleManager::Classify(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(ScaleManagerTest, WideScreensGetMarginsTabletsTheTabletScale) {
    Settings settings;
    settings.tabletUiScale = 0.8f;
    Settings::instance = &settings;
    engine::Screen::SetSize(2340, 1080);
    ScaleManager::Init();
    EXPECT_EQ(ScaleManager::leftMargin, 80);
    EXPECT_EQ(ScaleManager::rightMargin, -70);
    EXPECT_FLOAT_EQ(ScaleManager::uiScale, 1);
    engine::Screen::SetSize(1024, 768);
    ScaleManager::Init();
    // Init has to overwrite the 80 left by the wide screen.
    EXPECT_EQ(ScaleManager::leftMargin, 0);
    EXPECT_FLOAT_EQ(ScaleManager::uiScale, 0.8f);
    // The settings object is local to this test, so the pointer is cleared before it goes out of
    // scope.
    Settings::instance = nullptr;
}

TEST(QualityManagerTest, DecidesOnlyAfterTwoSecondsAndAtStrictThresholds) {
    engine::Engine engine;
    std::vector<std::pair<int, int>> resolutions;
    engine::Application::SetResolutionHandler([&](int w, int h, bool) { resolutions.emplace_back(w, h); });
    engine::Screen::SetSize(1500, 1000);
    auto* q = engine::GameObject::Create("q")->AddComponent<QualityManager>();
    q->Init();
    EXPECT_FLOAT_EQ(q->lowQualityScale, 0.7f);
    q->StartCount();
    for (int i = 0; i < 60; ++i)
        engine.Step(1 / 60.f);
    q->fps = 10;
    q->CheckAndUpdate(); // only one second measured: keep measuring
    EXPECT_TRUE(q->counting);
    EXPECT_TRUE(resolutions.empty());
    // Together with the first 60 frames this makes 130, about 2.17 s, which is past the two-second
    // limit.
    for (int i = 0; i < 70; ++i)
        engine.Step(1 / 60.f);
    q->fps = 30; // exactly the threshold: stays high
    q->CheckAndUpdate();
    EXPECT_FALSE(q->counting);
    EXPECT_EQ(q->currentQuality, QualityManager::QualityType::High);
    q->fps = 29;
    q->CheckAndUpdate();
    EXPECT_EQ(q->currentQuality, QualityManager::QualityType::Low);
    ASSERT_EQ(resolutions.size(), 1u);
    // 1500 x 1000 scaled by 0.7 gives 1050 x 700.
    EXPECT_EQ(resolutions[0], std::make_pair(1050, 700));
    q->fps = 48; // exactly the threshold: stays low
    q->CheckAndUpdate();
    EXPECT_EQ(q->currentQuality, QualityManager::QualityType::Low);
    // The handler refers to the local resolutions vector and must not stay installed after the
    // test.
    engine::Application::SetResolutionHandler(nullptr);
}

} // namespace
