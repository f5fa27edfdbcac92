/*
 * Drives the memory counter: two numbers on a holder that slides and tilts, accompanied by either
 * the row of images or the collect-all box. The state field decides which of the two appears, and
 * ShowLevelGlimpses applies it. Show moves the holder alone and closes both parts, so
 * ShowLevelGlimpses has to follow it to bring one up.
 */
#include "game/memories/MemoryCount.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/ScaleManager.h"
#include "game/memories/CollectAllBox.h"
#include "game/memories/LevelGlimpses.h"
#include "game/ui/PartBinder.h"

#include <string>

namespace {
// The tilt starts a little after the slide, so the counter seems to swing into place.
constexpr float TILT_LAG = 0.2f;
} // namespace

void MemoryCount::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("state", state, {"Normal", "CollectAll", "AllCollected"});
    v.Field("offset", offset);
    v.Field("moveTime", moveTime);
    v.Field("targetRotation", targetRotation);
    v.Field("side", side);
    v.Field("countText", countText);
    v.Field("maxText", maxText);
    v.Field("holder", holder);
    v.Field("levelGlimpses", levelGlimpses);
    v.Field("collectAllBox", collectAllBox);
}

void MemoryCount::Init() {
    BindPartsByName(*this);
    // The row and the box are initialised from here, before anything tries to show or hide them.
    if (auto* row = levelGlimpses.get())
        row->Init();
    if (auto* box = collectAllBox.get())
        box->Init();
    UpdateCount(0, 0);
}

void MemoryCount::UpdateCount(int current, int max) {
    if (auto* text = countText.get())
        text->text = std::to_string(current);
    if (auto* text = maxText.get())
        text->text = std::to_string(max);
}

void MemoryCount::SetState(MemoryCountState s) {
    // An unchanged state returns early, so a part that is already open does not slide in again.
    if (s == state)
        return;
    state = s;
    ShowLevelGlimpses(0);
}

void MemoryCount::ShowLevelGlimpses(float delay) {
    auto* row = levelGlimpses.get();
    auto* box = collectAllBox.get();
    switch (state) {
    // The outgoing part closes at once while the incoming one slides, so the two are not seen
    // together.
    case MemoryCountState::Normal:
        if (row)
            row->Show(false, delay);
        if (box)
            box->Hide(true, 0);
        break;
    case MemoryCountState::CollectAll:
        if (box)
            box->Show(false, delay);
        if (row)
            row->Hide(true, 0);
        break;
    case MemoryCountState::AllCollected:
        HideParts(true);
        break;
    }
}

void MemoryCount::Show(float delay) {
    // Puts the holder flat at its outer position first, so the entrance starts there wherever it
    // stood before.
    Hide(true, 0);
    TweenHolder(0, targetRotation * static_cast<float>(side), delay, true);
}

void MemoryCount::Hide(bool instant, float delay) {
    HideParts(instant);
    auto* h = holder.get();
    if (!h)
        return;
    // A slide or tilt still running would pull the holder away from the pose set below.
    engine::Tween::KillTweensOf(h->transform());
    if (instant) {
        const engine::Vec3 p = h->transform()->localPosition();
        // With offset 400, side 1 and a right margin of 50, x becomes 400 - 50 = 350; with side -1
        // it becomes -450.
        h->transform()->SetLocalPosition(
            {offset * static_cast<float>(side) - static_cast<float>(ScaleManager::rightMargin), 0, p.z});
        h->transform()->SetLocalEulerAngles({0, 0, 0});
        return;
    }
    TweenHolder(offset * static_cast<float>(side), 0, delay, false);
}

// Passes no delay on, so during a delayed Hide the parts start closing at once while the holder
// still waits.
void MemoryCount::HideParts(bool instant) {
    if (auto* row = levelGlimpses.get())
        row->Hide(instant, 0);
    if (auto* box = collectAllBox.get())
        box->Hide(instant, 0);
}

void MemoryCount::TweenHolder(float x, float tilt, float delay, bool in) {
    auto* h = holder.get();
    if (!h)
        return;
    engine::Transform* t = h->transform();
    // Has to come before the two tweens are created, since it would end them as well.
    engine::Tween::KillTweensOf(t);
    // The holder slows down as it arrives and speeds up as it leaves.
    const engine::Ease ease = in ? engine::Ease::OutCubic : engine::Ease::InCubic;
    // With a delay of 0.5 the move starts at 0.5 and the tilt at 0.7; both last moveTime, so the
    // tilt also ends 0.2 later.
    engine::Tween::RotateLocalEuler(t, {0, 0, tilt}, moveTime).SetEase(ease).SetDelay(delay + TILT_LAG);
    engine::Tween::MoveLocalX(t, x, moveTime).SetEase(ease).SetDelay(delay);
}
