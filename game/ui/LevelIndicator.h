#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The animated marker level select puts over the focused level in the 3D scene: three layers
// that pop in one after the other; the front layer spins while a chapter loads.
class LevelIndicator : public engine::Behaviour {
public:
    static constexpr float LOADING_SPIN = -160; // degrees per second about the screen axis

    engine::Ref<engine::GameObject> back;
    engine::Ref<engine::GameObject> middle;
    engine::Ref<engine::GameObject> front;
    engine::Vec3 targetPosition{0, 0, 0};
    bool loading = false;
    float showTime = 0.4f;

    void ShowAtPosition(const engine::Vec3& position);
    void Show();
    void Hide() { CancelEffect(); }
    void CancelEffect();
    void SetLoadingMode() { loading = true; }

    void Awake() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "LevelIndicator"; }
};
