#pragma once

#include "engine/core/Behaviour.h"

// Keeps its object facing its parent's position, after everything else has moved.
class LookAtPoint : public engine::Behaviour {
public:
    void LateUpdate() override;
    const char* typeName() const override { return "LookAtPoint"; }
};
