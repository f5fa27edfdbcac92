#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

#include <random>
#include <vector>

class StoneCube;

// The rotating-stone puzzle: cubes start turned at random and are solved when every one is
// right; solving it moves the stones that hide the handle's socket.
class StoneView : public Puzzle {
public:
    static constexpr float SKIP_DELAY = 0.8f;

    std::vector<engine::Ref<StoneCube>> stones;
    // The start turns are drawn from this; 0 takes the run's seed, so each game starts the cubes
    // afresh while scripted runs repeat.
    int seed = 0;

    void Init() override;
    void OnUpdate(IPuzzlePart* puzzlePart) override;
    void SkipPuzzle() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "StoneView"; }

private:
    std::mt19937 random_;
};
