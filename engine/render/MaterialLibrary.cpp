/*
 * Parses named materials from JSON into a map and hands out copies by name. Loading merges into
 * the map: a name read again is replaced, and names absent from the text stay as they were.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Gives the plain draw::Material a Reflect method so that the scene loader's field reader can fill
// it. It holds only a reference, so the material must outlive it.
struct MaterialFields {
    draw::Material& m;
    void Reflect(FieldVisitor& v) {
        v.Field("colour", m.colour);
        v.Field("texture", m.texture);
        v.Field("textureScale", m.textureScale);
        v.Field("lit", m.lit);
        v.Field("emissive", m.emissive);
        v.Field("blend", m.blend, {"Opaque", "Alpha", "Additive"});
        v.Field("castsShadows", m.castsShadows);
        v.Field("receivesShadows", m.receivesShadows);
    }
};
} // namespace

MaterialLibrary& MaterialLibrary::Global() {
    static MaterialLibrary library;
    return library;
}

bool MaterialLibrary::LoadFromText(const std::string& text, const std::string& fileName) {
    try {
        const auto root = SceneLoader::Parse(text, fileName);
        if (!root.is_object())
            throw SceneError(fileName + ": expected {\"name\": {...}}");
        for (auto it = root.begin(); it != root.end(); ++it) {
            // A fresh material for each entry means omitted fields take the defaults, not values
            // from the entry before.
            draw::Material m;
            MaterialFields fields{m};
            SceneLoader::ReadFields(*it, fileName + ": " + it.key(),
                                    [&](FieldVisitor& v) { fields.Reflect(v); });
            // Stored only after its fields were read without an exception; entries stored earlier
            // remain if a later one fails.
            materials_[it.key()] = m;
        }
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
}

bool MaterialLibrary::LoadFromAssets() {
    const auto text = Resources::LoadText("materials.json");
    if (!text)
        return true; // no shared materials authored
    return LoadFromText(*text, "materials.json");
}

} // namespace engine

namespace engine {

// The result is a copy, so changing it does not affect the library or other users of the name.
std::optional<draw::Material> MaterialLibrary::Find(const std::string& name) const {
    const auto it = materials_.find(name);
    if (it == materials_.end())
        return std::nullopt;
    return it->second;
}

} // namespace engine
