/*
 * Applies a list of changes to children once, in Awake. Each part finds its child by path, then
 * sets its active flag, material and colour as far as the part asks for them. A part whose child
 * or renderer is missing is logged and skipped, so the parts after it still take effect.
 */
#include "engine/anim/ChildOverrides.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void ChildOverrides::Part::Reflect(FieldVisitor& v) {
    v.Field("path", path);
    v.Field("show", show);
    v.Field("hide", hide);
    v.Field("material", material);
    v.Field("colour", colour);
}

void ChildOverrides::Awake() {
    for (const Part& part : parts) {
        Transform* child = transform()->Find(part.path);
        if (!child) {
            Log::Error(gameObject()->name() + ": ChildOverrides: no child \"" + part.path + "\"");
            continue;
        }
        // If both flags are set, show wins, since it alone is passed on.
        if (part.show || part.hide)
            child->gameObject()->SetActive(part.show);
        if (part.material.empty() && part.colour.x < 0)
            continue;
        auto* renderer = child->gameObject()->GetComponent<MeshRenderer>();
        if (!renderer) {
            Log::Error(gameObject()->name() + ": ChildOverrides: \"" + part.path + "\" has no mesh renderer");
            continue;
        }
        if (!part.material.empty())
            renderer->SetMaterial(part.material);
        // Written after SetMaterial, so that an explicit colour is the one that stays.
        if (part.colour.x >= 0)
            renderer->material.colour = part.colour;
    }
}

void ChildOverrides::Reflect(FieldVisitor& v) {
    v.List("parts", parts);
}

} // namespace engine
