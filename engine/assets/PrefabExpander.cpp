/*
 * Turns a prefab use into one plain object description. Expand starts Fold, which loads the prefab
 * file, copies it, tags its references with a fresh scope, folds in the prefab it is itself based
 * on, and last merges the overrides of the use. Overrides are thus applied from the innermost file
 * outwards, and the outermost use wins. Parsed files and scope numbers last as long as the
 * expander.
 */
#include "engine/assets/PrefabExpander.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"

#include <fstream>
#include <sstream>

namespace engine {

using nlohmann::json;

namespace {

// Depth starts at 0, so a chain of nine files passes and the tenth throws. This is also what ends
// a prefab based on itself.
constexpr int kMaxDepth = 8;

bool IsReference(const json& value) {
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string())
        return false;
    // An extra key makes it ordinary data, whose members are then searched for references.
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "ref" && it.key() != "component" && it.key() != PrefabExpander::kScopeKey)
            return false;
    return true;
}

void TagReferences(json& value, int scope) {
    if (IsReference(value)) {
        value[PrefabExpander::kScopeKey] = scope;
        return;
    }
    if (value.is_object() || value.is_array())
        for (auto& member : value)
            TagReferences(member, scope);
}

// The overrides of a use folded into the prefab's own description.
void MergeOverrides(json& base, const json& use, const std::string& useFile, const std::string& baseFile) {
    for (auto it = use.begin(); it != use.end(); ++it) {
        const std::string& key = it.key();
        if (key == "prefab" || key == PrefabExpander::kFileKey)
            continue;
        if (key == "transform" && base.contains("transform") && it->is_object()) {
            // Merged key by key: a use that gives only a position keeps the prefab's other
            // transform keys.
            for (auto t = it->begin(); t != it->end(); ++t)
                base["transform"][t.key()] = *t;
        } else if (key == "components" && base.contains("components") && it->is_array()) {
            // Overrides of a component type the prefab has merge into it; others are added.
            for (const auto& c : *it) {
                bool merged = false;
                for (auto& bc : base["components"])
                    if (c.contains("type") && bc.value("type", "") == c["type"]) {
                        // Fields are replaced whole, not merged deeper, and only the first
                        // component of that type is changed.
                        for (auto f = c.begin(); f != c.end(); ++f)
                            bc[f.key()] = *f;
                        merged = true;
                        break;
                    }
                if (!merged)
                    base["components"].push_back(c);
            }
        } else if (key == "children" && base.contains("children") && it->is_array()) {
            // Children are appended, never matched with existing ones by name.
            for (json child : *it) {
                if (useFile != baseFile && child.is_object() && !child.contains(PrefabExpander::kFileKey))
                    child[PrefabExpander::kFileKey] = useFile;
                base["children"].push_back(std::move(child));
            }
        } else {
            base[key] = *it;
        }
    }
}

} // namespace

std::string PrefabExpander::AssetPathOf(const std::string& prefabName) {
    return prefabName.starts_with("levels/") ? prefabName : "prefabs/" + prefabName;
}

// The returned reference stays valid while further files load, because std::map does not move its
// elements; Fold relies on this across its recursion.
const std::pair<std::string, json>& PrefabExpander::Load(const std::string& name) {
    if (const auto found = files_.find(name); found != files_.end())
        return found->second;
    const auto path = Resources::Resolve(AssetPathOf(name), {".prefab.json"});
    if (!path)
        throw SceneError("prefab \"" + name + "\" not found");
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return files_.emplace(name, std::make_pair(*path, SceneLoader::Parse(text.str(), *path))).first->second;
}

int PrefabExpander::NewScope(const std::string& file) {
    scopeFiles_.push_back(file);
    // The size after the push makes the first scope 1, leaving 0 for the file being loaded.
    return static_cast<int>(scopeFiles_.size());
}

json PrefabExpander::Fold(const json& use, const std::string& useFile, int depth, Expansion& out) {
    if (depth > kMaxDepth)
        throw SceneError("prefabs nested more than 8 deep (a prefab using itself?)");
    const auto& [file, content] = Load(use["prefab"].get<std::string>());
    // A copy, because tagging and merging would otherwise alter the cached file for its next use.
    json base = content;
    const int scope = NewScope(file);
    out.scopes.push_back(scope);
    // Must come before the merge, or references written in the overrides would get this scope too.
    TagReferences(base, scope);
    out.file = file; // the innermost file of a variant chain: the one holding the content
    // A prefab made from another prefab (a variant) folds its own overrides into that one.
    if (base.contains("prefab")) {
        if (!base["prefab"].is_string())
            throw SceneError(file + ": \"prefab\" expects a name");
        // Here the variant acts as the use: its overrides already carry its own scope, and the
        // result no longer has a "prefab" key.
        base = Fold(base, file, depth + 1, out);
    }
    MergeOverrides(base, use, useFile, file);
    return base;
}

PrefabExpander::Expansion PrefabExpander::Expand(const json& use, const std::string& useFile) {
    Expansion expansion;
    expansion.object = Fold(use, useFile, 0, expansion);
    return expansion;
}

} // namespace engine
