#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Marks an object's mesh (its MeshRenderer's) as navigation geometry for the surface above it:
// floor of the given area, or only an obstacle with area kNavNotWalkable (-1).
class NavArea : public Behaviour {
public:
    int area = 0;

    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "NavArea"; }
};

} // namespace engine
