/*
 * Turns or slides a part through a cycle of poses, with state and busy flag living in the owner.
 * Press advances the state and starts a tween through Turn; its completion clears busy, wraps the
 * state if needed and then calls onSettled.
 */
#include "game/puzzles/CyclicCounter.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void CyclicPose::Apply(engine::Transform* part, int k) const {
    if (channel == Channel::LocalEuler)
        part->SetLocalEulerAngles(At(k));
    else
        part->SetLocalPosition(At(k));
}

bool CyclicCounter::Press(engine::Transform* part) {
    if (busy_)
        return false;
    ++state_;
    Turn(part);
    return true;
}

void CyclicCounter::Turn(engine::Transform* part, float delay) {
    busy_ = true;
    turn_.Kill();
    const engine::Vec3 to = settings.pose.At(state_);
    turn_ = settings.pose.channel == CyclicPose::Channel::LocalEuler
                ? engine::Tween::RotateLocalEuler(part, to, settings.turnTime)
                : engine::Tween::MoveLocal(part, to, settings.turnTime);
    turn_.SetEase(settings.ease).SetDelay(delay).OnComplete([this, part] {
        busy_ = false;
        // With count 4, a press at state 3 turns to pose 4, and Show then puts the part at state
        // 0.
        if (state_ < 0 || state_ >= settings.count)
            Show(part);
        if (onSettled)
            onSettled();
    });
}

void CyclicCounter::Show(engine::Transform* part) {
    Wrap();
    settings.pose.Apply(part, state_);
}

void CyclicCounter::Wrap() {
    const int n = settings.count > 0 ? settings.count : 1;
    // % keeps the sign in C++, so n is added before the second %: with n = 4, state -1 becomes 3.
    state_ = ((state_ % n) + n) % n;
}
