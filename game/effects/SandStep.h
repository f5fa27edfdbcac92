#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

// A footprint the player leaves: a print and a dust puff coloured for the level, shown only in
// levels that ask for them.  It fades and then hides itself, ready to be placed again.
class SandStep : public engine::Behaviour {
public:
    static constexpr float FADE_DELAY = 0.3f;

    float startAlpha = 0.45f;
    float timeToFade = 1.9f;
    // Per level, by global level id - 1.
    std::vector<engine::Vec3> printLevelColors;
    std::vector<engine::Vec3> particleLevelColors;
    std::vector<int> canSpawnPrints; // 0 or 1
    std::vector<int> canSpawnDust;   // 0 or 1
    engine::Ref<engine::GameObject> footPrint;
    engine::Ref<engine::ParticleSystem> particles;

    void OnEnable() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "SandStep"; }

private:
    void SetPrintAlpha(float alpha);
    void Hide();

    float alpha_ = 0;
    engine::TweenHandle fade_;
};
