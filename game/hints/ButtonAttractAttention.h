#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/HudHintParts.h"

namespace engine {
class Button;
}

// Gives a button a short double pulse a while after it is (re)started and then at a fixed
// interval, a limited number of times (the HUD's help button).
class ButtonAttractAttention : public engine::Behaviour, public IAttentionCue {
public:
    static constexpr float ZOOM_TIME = 0.2f;
    // Below these x scales the button counts as hidden: no burst.
    static constexpr float SCHEDULE_MIN_SCALE = 0.4f;
    static constexpr float ATTRACT_MIN_SCALE = 0.5f;

    float startTime = 2;
    float repeatInterval = 6;
    float scale = 1.2f;
    int repeat = 2;
    int max = 5;
    int current = 0;
    int cnt = 0;
    bool autoStart = true;
    engine::Ref<engine::Button> button;

    // Restarts the schedule: a burst after startTime, then every repeatInterval.  The burst count
    // carries on, so a schedule restarted after the last burst no longer stops by itself.
    void ResetMe();
    // true cancels the schedule; false restarts it.
    void Pause(bool flag) override;
    void RestartTimer() override { ResetMe(); }
    // One burst, after delay seconds; ignored while a burst is under way.
    void Attract(float delay = 0);

    void Start() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ButtonAttractAttention"; }

private:
    void ScheduledBurst();
    void ZoomIn();
    void ZoomOut();
    void PulseDone();

    engine::Vec3 restScale_{1};
    bool bursting_ = false;
    engine::TweenHandle pulse_;
};
