/*
 * Ties a mesh id to its own copy of a material, computes the mesh's bounds and reads both named
 * materials and single overrides from scene data. While enabled it is listed in the renderer
 * registry, from which the collector draws it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RendererRegistry.h"

#include <algorithm>

namespace engine {

void MeshRenderer::SetMaterial(const std::string& name) {
    // The name stays even when the library lacks it, so the scene checker can report it.
    materialName = name;
    // An unknown name leaves the current material's values in place.
    if (auto m = MaterialLibrary::Global().Find(name))
        material = *m;
    else
        Log::Warning("material \"" + name + "\" is not in the material library");
}

Bounds MeshRenderer::localBounds() const {
    const MeshData* data = Engine::current().Service<MeshRegistry>().Find(mesh);
    // A mesh id the registry does not know yields default bounds.
    return data ? data->bounds : Bounds{};
}

Bounds MeshRenderer::worldBounds() const {
    const Bounds local = localBounds();
    const Mat4& m = transform()->localToWorldMatrix();
    // Starts inside out, so the first corner replaces both limits.
    Bounds out{Vec3(1e30f), Vec3(-1e30f)};
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick min or max per axis: i = 5 (binary 101) takes max x, min y, max
        // z. All eight are needed because rotation can make any corner the outermost.
        const Vec3 corner((i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                          (i & 4) ? local.max.z : local.min.z);
        const Vec3 w = Vec3(m * Vec4(corner, 1));
        out.min = glm::min(out.min, w);
        out.max = glm::max(out.max, w);
    }
    return out;
}

void MeshRenderer::OnEnable() {
    Engine::current().Service<RendererRegistry>().meshes.Add(this);
}
void MeshRenderer::OnDisable() {
    Engine::current().Service<RendererRegistry>().meshes.Remove(this);
}

void MeshRenderer::Reflect(FieldVisitor& v) {
    // Read into a copy so that a changed name can be noticed. The library material must be applied
    // before the fields below, or it would overwrite the object's own colour and other overrides.
    std::string name = materialName;
    v.Field("material", name);
    if (name != materialName && !name.empty())
        SetMaterial(name);
    v.Field("colour", material.colour);
    v.Field("emissive", material.emissive);
    v.Field("texture", material.texture);
    v.Field("lit", material.lit);
    v.Field("castsShadows", material.castsShadows);
    v.Field("receivesShadows", material.receivesShadows);
}

} // namespace engine
