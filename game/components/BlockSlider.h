#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <vector>

// A block the player drags along a polyline of points (local positions in the parent's space).
// It eases after the finger onto the nearest segment and reports nothing.
class BlockSlider : public engine::Behaviour {
public:
    engine::Vec3 offset{0};
    engine::Vec3 screenPoint{0};
    engine::Vec3 targetPosition{0};
    engine::Vec3 startPosition{0};
    engine::Vec3 endPosition{0};
    engine::Vec3 direction{0};
    engine::Vec3 velocity{0};
    std::vector<engine::Vec3> points;
    float progress = 0;
    bool dragging = false;
    float smoothing = 0.1f;
    float distance = 0;
    bool isEnabled = true;

    void Start() override;
    void Update() override;
    void OnColliderDown() override;
    void OnColliderUp() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "BlockSlider"; }

private:
    void UseSegment(size_t first);
    void FollowFinger();
};
