#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

// Scrolls a line's texture along it, for beams and flowing cables.
class LineBasedRenderer : public engine::Behaviour {
public:
    float laserTextureOffset = 0;
    float laserTexOffsetSpeed = 1; // texture widths per second
    engine::Ref<engine::LineRenderer> laserLineRenderer;

    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "LineBasedRenderer"; }
};
