/*
 * Moves the planks of the hex lock's buttons and derives from them which rings are blocked. A
 * press lowers one button's planks, raises the others' and then recomputes isBlocked from
 * arePlanksActivated. That flag changes as the move starts, so the blocking does not wait for the
 * planks to arrive.
 */
#include "game/components/HexLockButton.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/HexLockPart.h"

namespace {
constexpr float PRESS_FADE = 0.001f;
}

void HexLockButton::MovePlanks(const engine::Vec3& left, const engine::Vec3& right) {
    if (engine::GameObject* plank = leftPlank.get())
        engine::Tween::MoveLocal(plank->transform(), left, PLANK_TIME).SetEase(engine::Ease::InOutCubic);
    if (engine::GameObject* plank = rightPlank.get())
        engine::Tween::MoveLocal(plank->transform(), right, PLANK_TIME).SetEase(engine::Ease::InOutCubic);
}

void HexLockButton::PressPlanks() {
    // Played before the early return, so a button whose planks are already down still answers the
    // press.
    if (auto* animator = gameObject()->GetComponentInChildren<engine::Animator>())
        animator->CrossFade("ButtonClick", PRESS_FADE);
    if (arePlanksActivated)
        return;
    arePlanksActivated = true;
    MovePlanks(leftPlankLockedPos, rightPlankLockedPos);
}

void HexLockButton::RaisePlanks() {
    // Press calls this on every other button, so planks that are already up must not start another
    // move.
    if (!arePlanksActivated)
        return;
    arePlanksActivated = false;
    MovePlanks(leftPlankStartPos, rightPlankStartPos);
}

void HexLockButton::UpdateBlockedParts(const std::vector<engine::Ref<HexLockButton>>& buttons) {
    // If button 0 is down, button 1 is up and both list a ring, the ring ends up free.
    for (const auto& button : buttons)
        if (button)
            for (const auto& part : button->connectedParts)
                if (part)
                    part->isBlocked = button->arePlanksActivated;
}

void HexLockButton::Press(const std::vector<engine::Ref<HexLockButton>>& buttons,
                          const HexLockButton* pressed) {
    for (const auto& button : buttons)
        if (HexLockButton* b = button.get()) {
            if (b == pressed)
                b->PressPlanks();
            else
                b->RaisePlanks();
        }
    // Runs after the loop because it needs the final flag of each button.
    UpdateBlockedParts(buttons);
}

void HexLockButton::Reflect(engine::FieldVisitor& v) {
    Touchable::Reflect(v);
    v.Field("leftPlank", leftPlank);
    v.Field("rightPlank", rightPlank);
    v.Field("connectedParts", connectedParts);
    v.Field("leftPlankLockedPos", leftPlankLockedPos);
    v.Field("rightPlankLockedPos", rightPlankLockedPos);
    v.Field("leftPlankStartPos", leftPlankStartPos);
    v.Field("rightPlankStartPos", rightPlankStartPos);
    v.Field("arePlanksActivated", arePlanksActivated);
}
