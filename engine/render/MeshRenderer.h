#pragma once

#include "engine/core/Behaviour.h"
#include "engine/draw/DrawList.h"
#include "engine/mesh/MeshData.h"

#include <string>

namespace engine {

// Draws a mesh of the engine's mesh registry with a material.  Materials are shared by name
// (the material library) and copied in, so a renderer may change its own colour freely.
class MeshRenderer : public Behaviour {
public:
    MeshId mesh = kNoMesh;
    draw::Material material;
    std::string materialName;

    // Replaces the material with a named one of the library (keeps the name for tools).
    void SetMaterial(const std::string& name);
    // The mesh's bounds in world space (axis aligned).
    Bounds worldBounds() const;
    Bounds localBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "MeshRenderer"; }
};

} // namespace engine
