/*
 * Fits a handle into its socket and solves the puzzle when it has been turned far enough.
 * ReceiveComponentEvent sends the fitting event to FitHandle, which sinks the handle and then
 * enables its rotator; the rotator's own events go to HandleTurned, which keeps the socket at the
 * same angle. At TURNED_HOME the rotator is disabled and the parts slide home, and the start of
 * that slide calls OnComplete.
 */
#include "game/levels/level01/HandleView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/components/Rotator.h"
#include "game/levels/level01/ComponentById.h"

namespace {
constexpr float SINK_TO = -0.4257612f;
constexpr float HANDLE_PLACE_HOME = -0.197f;
constexpr float HANDLE_HOME = -0.1924951f;
constexpr float HANDLE_STONE_HOME = -0.1969461f;
constexpr float SLIDE_TIME = 0.7f;
constexpr float SLIDE_DELAY = 0.5f;
} // namespace

Rotator* HandleView::HandleRotator() const {
    return dynamic_cast<Rotator*>(ComponentById(*this, HANDLE_USED_ID));
}

void HandleView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType,
                                       const ComponentEventValue& value) {
    if (!component)
        return;
    if (component->componentId == HANDLE_TARGET_ID)
        FitHandle();
    else if (component->componentId == HANDLE_USED_ID)
        if (auto* rotator = dynamic_cast<Rotator*>(component))
            HandleTurned(rotator, value);
}

void HandleView::FitHandle() {
    Rotator* rotator = HandleRotator();
    if (!rotator)
        return;
    engine::Ref<Rotator> turned(rotator);
    // The slide waits 0.5 s and takes 0.7 s, so the handle can be turned 1.2 s after it is fitted.
    engine::Tween::MoveLocalY(rotator->transform(), SINK_TO, SLIDE_TIME)
        .SetEase(engine::Ease::OutCubic)
        .SetDelay(SLIDE_DELAY)
        .OnComplete([turned] {
            if (Rotator* r = turned.get())
                r->Enable(true, true);
            PlayGameSound("stoneImpact", 1, false);
        });
}

void HandleView::HandleTurned(Rotator* rotator, const ComponentEventValue& value) {
    const float* angle = std::get_if<float>(&value);
    // The value may hold something other than a float, and then angle is null. The comparison with
    // -900, two and a half turns, is exact, so the rotator has to report precisely that end value.
    // isEnabled keeps events after the disabling below from starting the slides again.
    if (rotator->isEnabled && angle && *angle == TURNED_HOME) {
        // Disabled, the rotator's turn arrives where it was heading, so the socket below
        // follows it there.
        rotator->Enable(false, true);
        if (handlePlace)
            engine::Tween::MoveLocalX(handlePlace->transform(), HANDLE_PLACE_HOME, SLIDE_TIME)
                .SetEase(engine::Ease::OutCubic)
                .SetDelay(SLIDE_DELAY);
        if (handleStone)
            engine::Tween::MoveLocalX(handleStone->transform(), HANDLE_STONE_HOME, SLIDE_TIME)
                .SetEase(engine::Ease::OutCubic)
                .SetDelay(SLIDE_DELAY);
        // The slides start together; the puzzle is solved as they do.
        engine::Ref<HandleView> self(this);
        engine::Tween::MoveLocalX(rotator->transform(), HANDLE_HOME, SLIDE_TIME)
            .SetEase(engine::Ease::OutCubic)
            .SetDelay(SLIDE_DELAY)
            .OnStart([self] {
                if (HandleView* view = self.get())
                    view->OnComplete();
            });
    }
    // Runs for rotator events that carry no angle too, since it reads currentAngle from the
    // rotator itself.
    if (handlePlace)
        handlePlace->transform()->SetLocalEulerAngles({90, rotator->currentAngle, -90});
}

void HandleView::OnComplete() {
    // Read before the base call, so that the sound belongs to the first completion and not to a
    // repeated one.
    const bool solvedNow = !isComplete;
    Puzzle::OnComplete();
    if (solvedNow)
        PlayGameSound("concreteMove2", 1, false);
}

void HandleView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("handlePlace", handlePlace);
    v.Field("handleStone", handleStone);
}
