#pragma once

#include "engine/core/Engine.h"

#include <vector>

namespace engine {

class Animator;

// Advances the enabled animators of one engine in its Animation phase, in the order they were
// enabled.  Made (and hooked into the frame) when the first animator is enabled.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Update();

private:
    Engine& engine_;
    Engine::HookId hook_;
    std::vector<Animator*> animators_; // null where one left during an update
    bool updating_ = false;
};

} // namespace engine
