#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box in the object's frame.  Given no size, it fits the object's mesh (size and centre) the
// first time it is needed, or is 1 x 1 x 1 when the object has no mesh.
class BoxCollider final : public Collider {
public:
    const Vec3& center() const;
    void SetCenter(const Vec3& center);
    const Vec3& size() const;
    void SetSize(const Vec3& size);

    // A size of (0, 0, 0), the default, means "fit to the mesh".
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "BoxCollider"; }

protected:
    CollisionShape Shape() const override;

private:
    void FitIfUnsized() const;

    mutable Vec3 center_{0.0f};
    mutable Vec3 size_{0.0f};
    mutable bool sized_ = false;
};

} // namespace engine
