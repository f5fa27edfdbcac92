/*
 * Reparents its object on waking; with no mount set, the object keeps its present parent.
 */
#include "game/levels/level02/MountOnAwake.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"

void MountOnAwake::Awake() {
    if (engine::Transform* on = mount.get())
        transform()->SetParent(on, false);
}

void MountOnAwake::Reflect(engine::FieldVisitor& v) {
    v.Field("mount", mount);
}
