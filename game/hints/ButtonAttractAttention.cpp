/*
 * Plays bursts of scale pulses on its object. A repeating call asks for a burst, and each burst
 * runs ZoomIn, ZoomOut and PulseDone through tween callbacks. cnt counts the pulses within a burst
 * and current the finished bursts; when current reaches max, the repeating call is cancelled.
 */
#include "game/hints/ButtonAttractAttention.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace {
constexpr const char* kBurstCall = "Burst";
constexpr const char* kZoomCall = "ZoomIn";
} // namespace

void ButtonAttractAttention::Start() {
    current = 0;
    // The rest is fixed at 1 and not read from the transform, so each pulse ends at full size.
    restScale_ = engine::Vec3(1);
    if (autoStart)
        ResetMe();
}

void ButtonAttractAttention::ResetMe() {
    CancelInvoke(kBurstCall);
    InvokeRepeating(kBurstCall, startTime, repeatInterval, [this] { ScheduledBurst(); });
}

void ButtonAttractAttention::Pause(bool flag) {
    if (flag)
        CancelInvoke(kBurstCall);
    else
        ResetMe();
}

void ButtonAttractAttention::ScheduledBurst() {
    const engine::Button* target = button.get();
    // A skipped turn leaves current alone and the schedule running, so the next interval tries
    // again.
    if (transform()->localScale().x < SCHEDULE_MIN_SCALE ||
        (target && (!target->enabled() || !target->interactable)))
        return;
    Attract(0);
}

void ButtonAttractAttention::Attract(float delay) {
    // A burst whose tweens someone else killed is over; one still running is not doubled.
    const bool burstRunning = bursting_ && (pulse_.IsActive() || IsInvoking(kZoomCall));
    // A pending delayed ZoomIn counts as a running burst too, since no tween exists during the
    // delay.
    if (transform()->localScale().x < ATTRACT_MIN_SCALE || burstRunning)
        return;
    bursting_ = true;
    // The first pulse is counted in advance: with repeat 2, PulseDone sees 1, raises it to 2 and
    // zooms again, then sees 2 and ends the burst.
    cnt = 1;
    if (delay > 0)
        Invoke(kZoomCall, delay, [this] { ZoomIn(); });
    else
        ZoomIn();
}

void ButtonAttractAttention::ZoomIn() {
    pulse_ = engine::Tween::Scale(transform(), engine::Vec3(scale), ZOOM_TIME)
                 .SetEase(engine::Ease::OutCubic)
                 .OnComplete([this] { ZoomOut(); });
}

void ButtonAttractAttention::ZoomOut() {
    pulse_ = engine::Tween::Scale(transform(), restScale_, ZOOM_TIME)
                 .SetEase(engine::Ease::InCubic)
                 .OnComplete([this] { PulseDone(); });
}

void ButtonAttractAttention::PulseDone() {
    if (cnt < repeat) {
        ++cnt;
        ZoomIn();
        return;
    }
    bursting_ = false;
    ++current;
    // Bursts started directly through Attract count here as well.
    if (current == max)
        CancelInvoke(kBurstCall);
}

void ButtonAttractAttention::Reflect(engine::FieldVisitor& v) {
    v.Field("startTime", startTime);
    v.Field("repeatInterval", repeatInterval);
    v.Field("scale", scale);
    v.Field("repeat", repeat);
    v.Field("max", max);
    v.Field("autoStart", autoStart);
    v.Field("button", button);
}
