#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class MeshRenderer;
}

// A wire drawn between two neighbouring fuses of the electricity panel.  A wire in the current
// path is locked lit; an unlocked one shows whatever it was last told.
class FuseConnection : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> color;
    std::string active;
    std::string inactive;
    // Part of the path: locked lit.
    bool toggled = false;
    bool activated = false;

    // Lit or dark, unless the wire is locked.
    void Activate(bool flag);
    // Locks the wire lit (a link of the path), or unlocks it dark.
    void Lock(bool lit);

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "FuseConnection"; }

private:
    void Show();
};
