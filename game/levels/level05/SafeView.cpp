/*
 * Reads the dial's angle, pushes in the pins it has passed and lets a DialCode judge the turn.
 * Component events feed FollowDial, which ends in nothing, a completed puzzle or a reset. A reset
 * eases the dial home, and only then does EnableWheel pop the pins, rearm the code and give the
 * dial back. The resetting_ flag keeps readings out in between.
 */
#include "game/levels/level05/SafeView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/Rotator.h"
#include "game/levels/level05/LockPin.h"

#include <algorithm>

void SafeView::Init() {
    Puzzle::Init();
    // Rebuilt here so the combination and pin angle in force at Init count, not the 1 and 17 the
    // member was constructed with.
    code_ = DialCode(combination, PINS, anglePerPin);
    // The dial stops half a pin beyond the last pins, so a hard turn still reads as a pin.
    if (Rotator* dial = wheel.get()) {
        // PINS / 2 is a whole-number division: 19 / 2 gives 9, and (9 + 0.5) * 20 gives 190
        // degrees each way. The limits are only ever tightened, so a narrower range set on the
        // dial stays.
        const float limit = (static_cast<float>(PINS / 2) + 0.5f) * anglePerPin;
        dial->minAngle = std::max(dial->minAngle, -limit);
        dial->maxAngle = std::min(dial->maxAngle, limit);
    }
}

void SafeView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const ComponentEventValue&) {
    Rotator* dial = wheel.get();
    // The dial is known by reference or by its id, so an empty wheel reference still lets it be
    // read. The cast below drops a component that has the id but isn't a Rotator.
    if (!component || evt != BaseComponent::ComponentEventType::Update ||
        (component != dial && component->componentId != WHEEL))
        return;
    if (auto* turned = dynamic_cast<Rotator*>(component))
        FollowDial(turned->currentAngle);
}

void SafeView::FollowDial(float angle) {
    if (resetting_)
        return;
    const int pin = code_.PinAt(angle);
    // Pins go in before the code is judged, so the pin that opens or resets the lock is pushed
    // too.
    if (pin != code_.centre())
        PushPinsTo(pin);
    if (isComplete)
        return;
    switch (code_.Follow(angle)) {
    case DialCode::Result::Opened:
        if (Rotator* dial = wheel.get())
            dial->Enable(false, true);
        OnComplete();
        break;
    case DialCode::Result::Reset:
        ResetSafe();
        break;
    default:
        break;
    }
}

void SafeView::PushPinsTo(int pin) {
    const int centre = code_.centre();
    const int step = pin > centre ? 1 : -1;
    // Walks outwards from the centre, leaving the centre pin itself alone: from centre 9 to pin 7
    // it pushes 8, then 7. Pins already in ignore the call, and indexes outside the list are
    // skipped.
    for (int p = centre + step; p != pin + step; p += step)
        if (p >= 0 && p < static_cast<int>(pins.size()))
            if (LockPin* lockPin = pins[static_cast<size_t>(p)].get())
                lockPin->Push();
}

// A reset runs once: the dial's later easing is not read until it is home again.
void SafeView::ResetSafe() {
    // Set before the dial moves, so that FollowDial ignores the angles it passes on the way back.
    resetting_ = true;
    Rotator* dial = wheel.get();
    if (!dial) {
        EnableWheel();
        return;
    }
    dial->Enable(false, true);
    // The callback runs later, so it holds a Ref and tests it instead of relying on a bare this.
    engine::Ref<SafeView> self(this);
    engine::Tween::KillTweensOf(dial->transform());
    engine::Tween::RotateLocalEuler(dial->transform(), {0, 90, 90}, RESET_TIME)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            if (SafeView* view = self.get())
                view->EnableWheel();
        });
}

void SafeView::EnableWheel() {
    for (auto& pin : pins)
        if (LockPin* lockPin = pin.get())
            lockPin->Pop();
    code_.Rearm();
    resetting_ = false;
    if (Rotator* dial = wheel.get()) {
        // The tween turned the transform, not these angles; left alone, they would still hold the
        // wrong turn when the dial is enabled again.
        dial->targetAngle = 0;
        dial->currentAngle = 0;
        dial->Enable(true, true);
    }
}

void SafeView::SkipPuzzle() {
    if (isComplete)
        return;
    for (auto& pin : pins)
        if (LockPin* lockPin = pin.get())
            lockPin->Push();
    code_.Open();
    if (Rotator* dial = wheel.get())
        dial->Enable(false, true);
    OnComplete();
}

void SafeView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("pins", pins);
    v.Field("wheel", wheel);
    v.Field("anglePerPin", anglePerPin);
    v.Field("combination", combination);
}
