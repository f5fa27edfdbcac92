/*
 * Takes the hatch through two steps driven by component events. The gem's target first enables the
 * rotator and shuts the way to the close-up; after that the rotator's Update events are watched
 * for the end angle, which completes the puzzle.
 */
#include "game/levels/level02/ShaftView.h"

#include "engine/assets/FieldVisitor.h"
#include "game/components/Rotator.h"

void ShaftView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                      const ComponentEventValue& value) {
    if (!component)
        return;
    if (component->componentId == GEM_TARGET_ID) {
        if (hatchRotator)
            hatchRotator->Enable(true, true);
        if (openCloseUpViewTarget)
            openCloseUpViewTarget->Enable(false, true);
        return;
    }
    const float* angle = std::get_if<float>(&value);
    // The match is exact, so an update of -899.5 does not count; events carrying no float leave
    // angle null and are passed over.
    if (component->componentId == HATCH_ROTATOR_ID && evt == BaseComponent::ComponentEventType::Update &&
        !isComplete && angle && *angle == TURNED_OPEN) {
        component->Enable(false, true);
        OnComplete();
    }
}

// The hatch turns the rest of the way by itself; its arrival completes the puzzle as a turn would.
void ShaftView::SkipPuzzle() {
    // With no rotator there is no arrival to wait for, so the puzzle completes at once.
    Rotator* wheel = hatchRotator.get();
    if (!wheel) {
        OnComplete();
        return;
    }
    wheel->Enable(true, true);
    wheel->targetAngle = TURNED_OPEN;
    wheel->value = TURNED_OPEN;
}

void ShaftView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("hatchRotator", hatchRotator);
    v.Field("openCloseUpViewTarget", openCloseUpViewTarget);
}
