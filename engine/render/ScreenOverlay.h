#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

// A picture stretched over the whole screen, tinted, drawn over the UI at its depth (lower is
// in front).  Fades are made of these; an overlay with alpha 0 or disabled draws nothing.
class ScreenOverlay : public Behaviour {
public:
    std::string texture; // empty: a plain colour
    Vec4 colour{0, 0, 0, 0};
    int depth = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "ScreenOverlay"; }
};

} // namespace engine
