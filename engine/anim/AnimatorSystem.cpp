#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(Engine::Phase::Animation, [this] { Update(); });
}

AnimatorSystem::~AnimatorSystem() {
    engine_.RemoveHook(hook_);
}

void AnimatorSystem::Add(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    const auto it = std::find(animators_.begin(), animators_.end(), animator);
    if (it == animators_.end())
        return;
    // Event handlers may disable animators while we walk the list: leave a hole, compact later.
    if (updating_)
        *it = nullptr;
    else
        animators_.erase(it);
}

void AnimatorSystem::Update() {
    const float dt = engine_.time().deltaTime;
    updating_ = true;
    // Animators enabled by an event handler join from the next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* animator = animators_[i])
            animator->Advance(dt);
    updating_ = false;
    std::erase(animators_, nullptr);
}

} // namespace engine
