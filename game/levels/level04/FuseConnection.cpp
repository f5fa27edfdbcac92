/*
 * Swaps a wire's material between lit and dark. Both setters end in Show, which looks at activated
 * alone; toggled only decides whether Activate may change it.
 */
#include "game/levels/level04/FuseConnection.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void FuseConnection::Awake() {
    if (!color)
        color = gameObject()->GetComponent<engine::MeshRenderer>();
}

void FuseConnection::Activate(bool flag) {
    if (toggled)
        return;
    activated = flag;
    Show();
}

// Unlocking also clears activated, so a wire leaving the path goes dark and obeys Activate again.
void FuseConnection::Lock(bool lit) {
    toggled = lit;
    activated = lit;
    Show();
}

void FuseConnection::Show() {
    const std::string& material = activated ? active : inactive;
    if (engine::MeshRenderer* renderer = color.get(); renderer && !material.empty())
        renderer->SetMaterial(material);
}

void FuseConnection::Reflect(engine::FieldVisitor& v) {
    v.Field("color", color);
    v.Field("active", active);
    v.Field("inactive", inactive);
    v.Field("toggled", toggled);
    v.Field("activated", activated);
}
