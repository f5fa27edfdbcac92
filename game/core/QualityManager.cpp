/*
 * Samples the frame rate and switches the screen between full and reduced resolution. Init
 * subscribes to system events; a ChapterInited event restarts the count, Update refreshes fps once
 * per interval, and CheckAndUpdate judges the latest figure and ends the count. Init must run
 * before a switch, since Apply scales from the start size it stores.
 */
#include "game/core/QualityManager.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

void QualityManager::Init() {
    instance = this;
    screenStartWidth = engine::Screen::width();
    screenStartHeight = engine::Screen::height();
    lowQualityScale = screenStartWidth <= 1500 ? 0.7f : 0.5f;
    EventManager::OnSystemEvent.Add(this, &QualityManager::HandleSystemEvent);
}

void QualityManager::HandleSystemEvent(EventManager::SystemEventType type, EventPayload) {
    if (type == EventManager::SystemEventType::ChapterInited)
        StartCount();
}

void QualityManager::StartCount() {
    counting = true;
    lastInterval = engine::Time::realtimeSinceStartup();
    frames = 0;
    countStartTime = static_cast<float>(lastInterval);
}

void QualityManager::Update() {
    if (!counting)
        return;
    ++frames;
    const double now = engine::Time::realtimeSinceStartup();
    if (now > lastInterval + updateInterval) {
        // Dividing by the time really elapsed allows for a window that ends late: 45 frames over
        // 1.5 s give 30.
        fps = static_cast<float>(frames / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }
}

// Until conclusiveThreshold seconds have passed since StartCount, this returns with counting still
// on, so a later call can decide.
void QualityManager::CheckAndUpdate() {
    if (engine::Time::realtimeSinceStartup() - countStartTime < conclusiveThreshold)
        return;
    if (currentQuality == QualityType::High && fps < lowQualityThreshold)
        Apply(QualityType::Low);
    else if (currentQuality == QualityType::Low && fps > highQualityThreshold)
        Apply(QualityType::High);
    counting = false;
}

void QualityManager::Apply(QualityType quality) {
    if (quality == currentQuality)
        return;
    currentQuality = quality;
    // Scaling the stored start size keeps repeated switches from compounding: 1920 x 1080 at 0.5
    // gives 960 x 540, and High goes back to 1920 x 1080.
    const float scale = quality == QualityType::Low ? lowQualityScale : 1.0f;
    engine::Application::SetResolution(static_cast<int>(static_cast<float>(screenStartWidth) * scale),
                                       static_cast<int>(static_cast<float>(screenStartHeight) * scale), true);
}

void QualityManager::Reflect(engine::FieldVisitor& v) {
    v.Field("updateInterval", updateInterval);
    v.Field("lowQualityThreshold", lowQualityThreshold);
    v.Field("highQualityThreshold", highQualityThreshold);
    v.Field("conclusiveThreshold", conclusiveThreshold);
}
