/*
 * Completes the puzzle when the door slider snaps at its open notch, and keeps the two lower slats
 * in step with it. The snap event and the skip meet in Opened, which locks the slider, enables the
 * fuse panel and completes. LateUpdate works apart from this: it reads the lead slat's height and
 * lets Telescope correct the others.
 */
#include "game/levels/level04/ElevatorView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/components/Slider.h"

#include <algorithm>

namespace {
// Keeps a slat within its play below the first one.
void Telescope(engine::GameObject* slat, float leadY, float longestGap, float shortestGap) {
    if (!slat)
        return;
    engine::Vec3 at = slat->transform()->position();
    // With the lead at 5 and gaps of 1.83 and 1.74, the slat may lie between 3.17 and 3.26; one at
    // 3.5 is pushed down to 3.26, one at 3 pulled up to 3.17. The longest gap must not be smaller
    // than the shortest, as std::clamp needs ordered bounds.
    const float clamped = std::clamp(at.y, leadY - longestGap, leadY - shortestGap);
    if (clamped == at.y)
        return;
    at.y = clamped;
    slat->transform()->SetPosition(at);
}
} // namespace

void ElevatorView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                         const ComponentEventValue&) {
    Slider* door = metalSlider.get();
    if (!door || component != door || evt != BaseComponent::ComponentEventType::Snap ||
        door->snapPositon != OPEN_NOTCH)
        return;
    Opened();
}

void ElevatorView::Opened() {
    if (isComplete)
        return;
    if (Slider* door = metalSlider.get())
        door->Enable(false, true);
    if (BaseComponent* panel = electricPuzzle.get())
        panel->Enable(true, true);
    OnComplete();
}

void ElevatorView::SkipPuzzle() {
    Slider* door = metalSlider.get();
    if (!door || isComplete)
        return;
    // The last snap position is the open end; without any, full progress stands in. Opened is
    // called directly, so the skip does not wait for a Snap event.
    door->progress = door->snapPositions.empty() ? 1 : door->snapPositions.back();
    door->snapPositon = OPEN_NOTCH;
    door->SetPositionFromProgress(false);
    Opened();
}

void ElevatorView::LateUpdate() {
    const Slider* door = metalSlider.get();
    if (!door)
        return;
    const float leadY = door->transform()->position().y;
    Telescope(metalSlider2.get(), leadY, slider2distance, slider2distance2);
    Telescope(metalSlider3.get(), leadY, slider3distance, slider3distance2);
}

void ElevatorView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("metalSlider", metalSlider);
    v.Field("metalSlider2", metalSlider2);
    v.Field("metalSlider3", metalSlider3);
    v.Field("electricPuzzle", electricPuzzle);
    v.Field("slider2distance", slider2distance);
    v.Field("slider2distance2", slider2distance2);
    v.Field("slider3distance", slider3distance);
    v.Field("slider3distance2", slider3distance2);
}
