/*
 * Picks a random state, passes it to the animator and schedules the next pick, so each change sets
 * up the one after it.
 */
#include "game/effects/RandomAnimationPlay.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

void RandomAnimationPlay::Start() {
    // Objects with equal seeds and settings draw the same sequence; vary the seed to set them
    // apart.
    random_.seed(static_cast<std::mt19937::result_type>(seed));
    animator_ = gameObject()->GetComponent<engine::Animator>();
    // Returning here protects ChangeState, where size() - 1 would wrap around for an empty list.
    if (states.empty()) {
        engine::Log::Warning("RandomAnimationPlay on " + gameObject()->name() +
                             " has no states to pick from");
        return;
    }
    ChangeState();
}

void RandomAnimationPlay::ChangeState() {
    std::uniform_int_distribution<size_t> pick(0, states.size() - 1);
    if (engine::Animator* animator = animator_.get())
        animator->SetInteger(animParameter, states[pick(random_)]);
    // The distribution needs its lower bound first, so swapped delays are put in order.
    std::uniform_real_distribution<float> delay(std::min(minDelay, maxDelay), std::max(minDelay, maxDelay));
    Invoke("ChangeState", delay(random_), [this] { ChangeState(); });
}

void RandomAnimationPlay::Reflect(engine::FieldVisitor& v) {
    v.Field("states", states);
    v.Field("minDelay", minDelay);
    v.Field("maxDelay", maxDelay);
    v.Field("animParameter", animParameter);
    v.Field("seed", seed);
}
