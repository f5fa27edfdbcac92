/*
 * A pin lock that opens once each slider stands in the notch its combination entry names. Init
 * puts the pins in their starting notches, and every snap of a pin runs CheckLock. SkipPuzzle sets
 * the combination itself and then takes the same way out.
 */
#include "game/levels/level04/RoofDoorLockView.h"

#include "engine/assets/FieldVisitor.h"
#include "game/components/GameSound.h"
#include "game/components/Slider.h"
#include "game/puzzles/DragMath.h"

#include <algorithm>

void RoofDoorLockView::Init() {
    Puzzle::Init();
    for (size_t i = 0; i < pins.size(); ++i)
        if (Slider* pin = pins[i].get())
            PlacePin(*pin, i < pinStartPositions.size() ? pinStartPositions[i] : 0);
}

void RoofDoorLockView::PlacePin(Slider& pin, int notch) {
    // The pin's own start-up may not have built its notches yet.
    if (pin.snapPositions.empty() && pin.splitSnap)
        pin.snapPositions = DragMath::EvenSnapPositions(pin.splitParts);
    // A notch the slider does not have leaves the pin where it is.
    if (notch < 0 || notch >= static_cast<int>(pin.snapPositions.size()))
        return;
    // Index, progress and position change together, so what IsOpen compares matches what is seen.
    pin.snapPositon = notch;
    pin.progress = pin.snapPositions[static_cast<size_t>(notch)];
    pin.SetPositionFromProgress(true);
}

void RoofDoorLockView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                             const ComponentEventValue&) {
    // PIN_ID may stand anywhere in the component's id.
    if (component && evt == BaseComponent::ComponentEventType::Snap &&
        component->componentId.find(PIN_ID) != std::string::npos)
        CheckLock();
}

bool RoofDoorLockView::IsOpen() const {
    // Differing list lengths keep the lock shut, as does an empty pin reference.
    if (pins.size() != combination.size())
        return false;
    for (size_t i = 0; i < pins.size(); ++i) {
        const Slider* pin = pins[i].get();
        if (!pin || pin->snapPositon != combination[i])
            return false;
    }
    return true;
}

void RoofDoorLockView::CheckLock() {
    // Pins moved after completion do not complete the puzzle again.
    if (isComplete || !IsOpen())
        return;
    PlayGameSound("unlockDoor", 0.6f, false);
    OnComplete();
}

void RoofDoorLockView::SkipPuzzle() {
    for (size_t i = 0; i < pins.size() && i < combination.size(); ++i)
        if (Slider* pin = pins[i].get())
            PlacePin(*pin, combination[i]);
    CheckLock();
}

void RoofDoorLockView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("pins", pins);
    v.Field("combination", combination);
    v.Field("pinStartPositions", pinStartPositions);
}
