#pragma once

#include "engine/core/Behaviour.h"
#include "engine/nav/NavBuildInput.h"

namespace engine {

// An off-mesh link (stairs, a ladder) between two points given in the object's own space; the
// surface above it builds it into the mesh.
class NavLink : public Behaviour {
public:
    Vec3 start{0, 0, 0};
    Vec3 end{0, 0, 1};
    float radius = 0.5f;
    bool bidirectional = true;
    int area = 0;

    NavOffMeshLink InWorld() const;

    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "NavLink"; }
};

} // namespace engine
