#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips the drawing and the hit testing of its element's children to the element's rect.
class RectMask2D : public Behaviour {
public:
    const char* typeName() const override { return "RectMask2D"; }
};

// A rect mask that belongs to a graphic: the graphic may be hidden while it still clips (and,
// as a raycast target, still catches presses).
class Mask : public RectMask2D {
public:
    bool showMaskGraphic = true;

    const char* typeName() const override { return "Mask"; }
    void Reflect(FieldVisitor& v) override;
};

} // namespace engine
