#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <random>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

// Keeps an animator's idle varied: after random delays it sets an integer parameter to one of
// the candidate states, picked at random.
class RandomAnimationPlay : public engine::Behaviour {
public:
    std::vector<int> states;
    float minDelay = 1;
    float maxDelay = 3;
    std::string animParameter;
    // The random sequence, so that headless runs repeat.
    int seed = 1;

    void Start() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "RandomAnimationPlay"; }

private:
    void ChangeState();

    engine::Ref<engine::Animator> animator_;
    std::mt19937 random_;
};
