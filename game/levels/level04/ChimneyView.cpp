/*
 * Watches two sliding bolts and opens the door behind them once both are past their marks. Slider
 * updates and the skip both lead to SlideDoor, which locks the bolts and starts a delayed tween.
 * DoorSlid ends the sequence by enabling the finds and completing the puzzle. The sliding_ flag
 * covers the time between the start of the slide and completion.
 */
#include "game/levels/level04/ChimneyView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/components/Slider.h"

void ChimneyView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                        const ComponentEventValue&) {
    Slider* bolt1 = slider1.get();
    Slider* bolt2 = slider2.get();
    if (!component || evt != BaseComponent::ComponentEventType::Update || !bolt1 || !bolt2 ||
        (component != bolt1 && component != bolt2))
        return;
    // The marks themselves do not count: progress of 0.7 and 0.8 leaves the second bolt short,
    // while 0.7 and 0.81 opens the door.
    const bool first = bolt1->progress > CHIMNEY1_THRESHHOLD;
    const bool second = bolt2->progress > CHIMNEY2_THRESHHOLD;
    if (first && second)
        SlideDoor();
    if (first)
        bolt1->hintEnabled = false;
    else if (second)
        bolt2->hintEnabled = false;
}

void ChimneyView::SlideDoor() {
    // Updates can keep coming while both bolts are past their marks, so without sliding_ a second
    // tween could start before isComplete is set.
    if (sliding_ || isComplete)
        return;
    sliding_ = true;
    for (Slider* bolt : {slider1.get(), slider2.get()})
        if (bolt)
            bolt->Enable(false, true);
    engine::GameObject* door = chimneyDoor.get();
    // With no door to move, the finds must still appear and the puzzle must still complete.
    if (!door) {
        DoorSlid();
        return;
    }
    engine::Ref<ChimneyView> self(this);
    engine::Tween::MoveLocalZ(door->transform(), DOOR_OPEN_Z, DOOR_TIME)
        .SetEase(engine::Ease::InCubic)
        .SetDelay(DOOR_DELAY)
        .OnStart([self] {
            ChimneyView* view = self.get();
            if (!view)
                return;
            PlayGameSound("metalDragging3", 0.5f, false);
            view->hintEnabled = false;
            // The bolts go with the door, across it.
            const float turns[] = {90, -90};
            Slider* bolts[] = {view->slider1.get(), view->slider2.get()};
            for (int i = 0; i < 2; ++i)
                if (Slider* bolt = bolts[i]) {
                    bolt->Enable(false, false);
                    // As children of the door, the bolts are carried along by its tween and need
                    // none of their own.
                    bolt->transform()->SetParent(view->chimneyDoor->transform(), true);
                    bolt->transform()->SetLocalEulerAngles({0, turns[i], 0});
                }
        })
        .OnComplete([self] {
            if (ChimneyView* view = self.get())
                view->DoorSlid();
        });
}

void ChimneyView::DoorSlid() {
    for (BaseComponent* found : {glimpse.get(), pliers.get()})
        if (found)
            found->Enable(true, true);
    OnComplete();
}

void ChimneyView::SkipPuzzle() {
    if (isComplete)
        return;
    for (Slider* bolt : {slider1.get(), slider2.get()})
        if (bolt) {
            // Full progress lies beyond both marks, 0.65 and 0.8. SlideDoor is called directly
            // below, so the skip does not depend on the sliders sending an event.
            bolt->progress = 1;
            bolt->SetPositionFromProgress(true);
        }
    SlideDoor();
}

void ChimneyView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("slider1", slider1);
    v.Field("slider2", slider2);
    v.Field("chimneyDoor", chimneyDoor);
    v.Field("glimpse", glimpse);
    v.Field("pliers", pliers);
}
