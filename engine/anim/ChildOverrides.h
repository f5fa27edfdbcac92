#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {

class FieldVisitor;

// Restyles named children of a prefab when the object wakes: shows or hides them, swaps their
// material, sets their colour.  Prefab variants override this one component to recolour or dress
// a composed model without repeating it.  List it before an Animator on the same object, so that
// the animator takes the restyled colours as its rest pose.
class ChildOverrides : public Behaviour {
public:
    struct Part {
        std::string path;     // child path from this object ("Hips/Torso/Neck/Scarf")
        bool show = false;    // activates the child
        bool hide = false;    // deactivates it (neither: its active flag stays as it is)
        std::string material; // empty: keep the child's material
        Vec4 colour{-1};      // left out (negative): keep the child's colour
        void Reflect(FieldVisitor& v);
    };
    std::vector<Part> parts;

    void Awake() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "ChildOverrides"; }
};

} // namespace engine
