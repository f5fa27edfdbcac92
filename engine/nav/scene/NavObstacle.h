#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A box, in the object's own space, that blocks the navigation mesh while the obstacle is
// enabled.  Switching it on or off rebuilds the mesh; moving it does not.
class NavObstacle : public Behaviour {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "NavObstacle"; }
};

} // namespace engine
