#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {
class Transform;
}

// Where a cyclic part stands at each of its steps: step k is origin + k x step in one channel of
// its transform.  Step `count` (one step past the last state) is the pose the part turns on to
// before it snaps back to step 0, so a wrap always moves forward.
struct CyclicPose {
    enum class Channel { LocalEuler, LocalPosition };
    Channel channel = Channel::LocalEuler;
    engine::Vec3 origin{0};
    engine::Vec3 step{0, 0, 90};

    engine::Vec3 At(int k) const { return origin + step * static_cast<float>(k); }
    void Apply(engine::Transform* part, int k) const;
};

// A part that moves one step per press through `count` states and comes round again: a number
// wheel, a quarter-turn cube, a dial, a sliding symbol strip.  It drives its owner's own fields
// (the state and busy flag the owner's scene data and puzzle read), so the owner stays a thin
// component: on a press it checks its own guards (UI, enabled), plays its sound and calls
// Press(); its puzzle reads the state and `busy` and hears of each settled turn.
//
//     class Dial : public BaseComponent, public IPuzzlePart {
//         int state = 0;
//         bool busy = false;
//         CyclicCounter turns_{state, busy, {.count = 4, .turnTime = 0.4f, .ease = engine::Ease::OutBack}};
//         void Awake() override { turns_.onSettled = [this] { if (main) main->OnUpdate(this); }; }
//         void OnColliderDown() override { if (!IsPointerOverUI() && turns_.Press(transform()))
//         PlayGameSound(...); }
//     };
//
// A puzzle that sets the state itself (a skip, a random start) calls Turn() to move there, or
// Show() to stand there at once.
class CyclicCounter {
public:
    struct Settings {
        int count = 4;
        float turnTime = 0.4f;
        engine::Ease ease = engine::Ease::Linear;
        CyclicPose pose;
    };

    CyclicCounter(int& state, bool& busy, Settings chosen) : settings(chosen), state_(state), busy_(busy) {}
    CyclicCounter(const CyclicCounter&) = delete;
    CyclicCounter& operator=(const CyclicCounter&) = delete;

    Settings settings;
    // Called when a turn has come to rest and the state is back in [0, count).
    std::function<void()> onSettled;

    // One step on and a turn there; false (and nothing happens) while a turn is still running.
    bool Press(engine::Transform* part);
    // Turns to the current state after delay.  A turn still running is replaced, so a skip never
    // fights a player's turn over the part.
    void Turn(engine::Transform* part, float delay = 0);
    // Stands at the current state at once (taken into [0, count) first).
    void Show(engine::Transform* part);

private:
    void Wrap();

    int& state_;
    bool& busy_;
    engine::TweenHandle turn_;
};
