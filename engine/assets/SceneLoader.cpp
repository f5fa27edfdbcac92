/*
 * Turns scene and prefab JSON into game objects in three steps. Build creates the tree in the
 * staging state, reads the fields and collects references; ResolveRefs finds the targets and
 * assigns them; Release ends staging and, if asked, refreshes activation. The order matters,
 * because a reference may name an object that comes later in the file. An error while building or
 * resolving destroys what was built, so a file loads whole or not at all. Modules extend the
 * format through two process-wide maps, one for object keys and one for transform types.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

using nlohmann::json;

namespace {

// Created on first use, so a module can register at start-up whatever the order of static
// initialisation.
std::map<std::string, SceneLoader::KeyHandler>& KeyHandlers() {
    static std::map<std::string, SceneLoader::KeyHandler> handlers;
    return handlers;
}

std::map<std::string, SceneLoader::TransformFactory>& TransformFactories() {
    static std::map<std::string, SceneLoader::TransformFactory> factories;
    return factories;
}

const std::set<std::string> kObjectKeys = {"name",      "active",     "layer",    "tag",
                                           "transform", "components", "children", "prefab"};

json LoadPrefabJson(const std::string& name) {
    // "Lamp" is looked up as prefabs/Lamp.prefab.json in the asset roots.
    const auto path = Resources::Resolve("prefabs/" + name, {".prefab.json"});
    if (!path)
        throw SceneError("prefab \"" + name + "\" not found");
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // The full path goes along so that a syntax error names the file actually read.
    return SceneLoader::Parse(ss.str(), *path);
}

// Folds a prefab use ({"prefab": "Name", overrides...}) into one plain object description.
json ExpandPrefab(const json& use, int depth) {
    // The first use has depth 0, so a chain of nine prefabs passes and a tenth is refused. Without
    // the limit a prefab based on itself would recurse without end.
    if (depth > 8)
        throw SceneError("prefabs nested more than 8 deep (a prefab using itself?)");
    json base = LoadPrefabJson(use["prefab"].get<std::string>());
    // The base is flattened before the overrides below are applied, so the outermost use has the
    // last word.
    if (base.contains("prefab"))
        base = ExpandPrefab(base, depth + 1);
    for (auto it = use.begin(); it != use.end(); ++it) {
        const std::string& key = it.key();
        if (key == "prefab")
            continue;
        // Merged key by key: a use that gives only "position" keeps the prefab's "scale".
        if (key == "transform" && base.contains("transform") && it->is_object()) {
            for (auto t = it->begin(); t != it->end(); ++t)
                base["transform"][t.key()] = *t;
        } else if (key == "components" && base.contains("components") && it->is_array()) {
            // Overrides of a component type the prefab has merge into it; others are added.
            for (const auto& c : *it) {
                // The first component of the same type takes the override. Fields are replaced
                // whole, so a list given here replaces the prefab's list and is not joined to it.
                bool merged = false;
                for (auto& bc : base["components"])
                    if (c.contains("type") && bc.value("type", "") == c["type"]) {
                        for (auto f = c.begin(); f != c.end(); ++f)
                            bc[f.key()] = *f;
                        merged = true;
                        break;
                    }
                if (!merged)
                    base["components"].push_back(c);
            }
        } else if (key == "children" && base.contains("children") && it->is_array()) {
            // Children are added after the prefab's own and are not matched by name.
            for (const auto& child : *it)
                base["children"].push_back(child);
        } else {
            // Other keys replace the prefab's value, as do the three above when the prefab lacks
            // them.
            base[key] = *it;
        }
    }
    return base;
}

} // namespace

// Creates objects in a staging state, so that no lifecycle callback runs before every field
// and reference of the file is in place.
class ObjectBuilder {
public:
    ObjectBuilder(std::string fileName) : fileName_(std::move(fileName)) {}

    // Builds one object, then its children, depth first. parentPath is used for the object's path
    // in error messages; it is empty for a root.
    GameObject* Build(const json& source, Transform* parent, const std::string& parentPath) {
        json expanded;
        // Points at the source or at its expanded form, which is declared out here so that it
        // outlives the block that fills it.
        const json* desc = &source;
        if (!source.is_object())
            throw SceneError(fileName_ + ": " + parentPath + ": an object must be a JSON object");
        if (source.contains("prefab")) {
            if (!source["prefab"].is_string())
                throw SceneError(fileName_ + ": " + parentPath + ": \"prefab\" expects a name");
            try {
                expanded = ExpandPrefab(source, 0);
            } catch (const SceneError& e) {
                // The prefab's error is thrown again with the place that uses it in front.
                throw SceneError(fileName_ + ": " + parentPath + ": " + e.what());
            }
            desc = &expanded;
        }
        const json& j = *desc;
        const std::string name = j.value("name", std::string("GameObject"));
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string context = fileName_ + ": " + path;

        std::unique_ptr<Transform> transform;
        // The kind of transform must be settled before Create takes it over. The map is sorted, so
        // if several of these keys are present the alphabetically first one decides.
        for (const auto& [key, factory] : TransformFactories())
            if (j.contains(key)) {
                transform = factory();
                break;
            }
        if (!transform)
            transform = std::make_unique<Transform>();
        // Kept because the pointer is moved away on the next line, while the fields are read
        // further down.
        Transform* made = transform.get();
        GameObject* go = GameObject::Create(name, parent, std::move(transform));
        go->staging_ = true;
        // Recorded at once, so that DestroyAll finds the object if a later step throws.
        created_.push_back(go);

        // The listed keys are read outside this reader, so they must not be reported as unknown.
        JsonFieldReader object(j, context, &refs_, {"name", "transform", "components", "children", "prefab"});
        bool active = true;
        object.Field("active", active);
        // Only stores the flag; it is put into effect when Release refreshes activation.
        go->activeSelf_ = active;
        object.Field("layer", go->layer);
        object.Field("tag", go->tag);
        if (j.contains("transform"))
            ReadTransform(j["transform"], *go, context + ": transform");
        for (const auto& [key, factory] : TransformFactories())
            if (j.contains(key))
                object.Struct(key.c_str(), *made);
        for (const auto& [key, handler] : KeyHandlers())
            if (const auto it = j.find(key); it != j.end()) {
                JsonFieldReader errors(json::object(), context + ": " + key, &refs_);
                // The handler reads the value by itself, so the reader has to be told that the key
                // is known.
                object.MarkUsed(key);
                handler(*go, *it, errors);
            }
        if (j.contains("components")) {
            if (!j["components"].is_array())
                object.Fail("components", "expects an array");
            for (const auto& c : j["components"])
                AddComponent(*go, c, context);
        }
        // Comes after the handlers and the fields have claimed their keys; earlier, a valid key
        // would be refused.
        object.CheckAllKeysUsed();
        if (j.contains("children")) {
            if (!j["children"].is_array())
                object.Fail("children", "expects an array");
            // A child may use a prefab of its own, which is expanded in this call.
            for (const auto& child : j["children"])
                Build(child, go->transform(), path);
        }
        return go;
    }

    // Resolves references against a root object (prefabs) or a scene (scene files).
    void ResolveRefs(Scene* scene, GameObject* prefabRoot) {
        for (const auto& ref : refs_) {
            GameObject* target = nullptr;
            if (prefabRoot) {
                // Prefab paths start at the prefab's root, and "." names the root itself.
                target = ref.path == "." ? prefabRoot
                                         : (prefabRoot->transform()->Find(ref.path)
                                                ? prefabRoot->transform()->Find(ref.path)->gameObject()
                                                : nullptr);
            } else if (scene) {
                // The scene being loaded is searched first, so its object wins over one with the
                // same path in another scene.
                target = scene->Find(ref.path);
                // Objects of other loaded scenes may be named by path too (the main scene's services).
                for (int i = 0; !target && i < Engine::current().scenes().sceneCount(); ++i)
                    target = Engine::current().scenes().GetSceneAt(i)->Find(ref.path);
            }
            if (!target)
                throw SceneError(ref.context + ": reference \"" + ref.path + "\" does not resolve");
            // Without a component type the object itself is handed over, and assign looks for
            // something on it that fits the field.
            Object* chosen = target;
            if (!ref.componentType.empty()) {
                const auto* entry = ComponentRegistry::Global().Find(ref.componentType);
                if (!entry)
                    throw SceneError(ref.context + ": unknown component type \"" + ref.componentType + "\"");
                chosen = nullptr;
                // Takes the first match; isInstance uses a dynamic cast, so a derived type counts
                // too.
                for (const auto& c : target->components())
                    if (entry->isInstance(c.get())) {
                        chosen = c.get();
                        break;
                    }
                if (!chosen)
                    throw SceneError(ref.context + ": \"" + ref.path + "\" has no " + ref.componentType);
            }
            if (!ref.assign(chosen))
                throw SceneError(ref.context + ": \"" + ref.path + "\" is not of the type the field expects");
        }
    }

    // Lets the objects take part in the frame loop; callbacks run when their scene is live.
    void Release(bool activate) {
        // Staging ends for the whole set before the first refresh, so that no object is activated
        // while others of the same file are still held back.
        for (GameObject* g : created_)
            g->staging_ = false;
        if (activate)
            for (GameObject* g : created_)
                g->RefreshActivation();
    }

    // Destroys only the topmost created objects and leaves their descendants to go with them. The
    // roots are collected before the first one is destroyed, because the test follows parent
    // pointers that destruction could leave dangling. A prefab root placed under an existing
    // parent counts as topmost, as that parent isn't in created_.
    void DestroyAll() {
        std::vector<GameObject*> roots;
        for (GameObject* g : created_) {
            Transform* parent = g->transform()->parent();
            if (!parent ||
                std::find(created_.begin(), created_.end(), parent->gameObject()) == created_.end())
                roots.push_back(g);
        }
        for (GameObject* g : roots)
            Engine::current().DestroyImmediate(g);
        created_.clear();
    }

    const std::vector<GameObject*>& created() const { return created_; }

private:
    void ReadTransform(const json& t, GameObject& go, const std::string& context) {
        // No list of references is passed, since a transform's fields here are plain vectors.
        JsonFieldReader reader(t, context, nullptr);
        // Position and scale start from the present values, so a key left out changes nothing.
        Vec3 position = go.transform()->localPosition();
        Vec3 euler(0);
        Vec3 scale = go.transform()->localScale();
        reader.Field("position", position);
        reader.Field("euler", euler);
        reader.Field("scale", scale);
        reader.CheckAllKeysUsed();
        go.transform()->SetLocalPosition(position);
        // Set only when given: euler starts at zero, not at the present rotation, so writing it
        // regardless would reset the rotation.
        if (t.contains("euler"))
            go.transform()->SetLocalEulerAngles(euler);
        go.transform()->SetLocalScale(scale);
    }

    void AddComponent(GameObject& go, const json& c, const std::string& context) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            throw SceneError(context + ": a component needs a \"type\"");
        const std::string type = c["type"].get<std::string>();
        const auto* entry = ComponentRegistry::Global().Find(type);
        if (!entry)
            throw SceneError(context + ": unknown component type \"" + type + "\"");
        std::unique_ptr<Component> component = entry->make();
        bool enabled = true;
        JsonFieldReader reader(c, context + ": " + type, &refs_, {"type"});
        reader.Field("enabled", enabled);
        // The fields are filled before the component is attached. References queued here point
        // into the component, and they stay valid because moving the unique_ptr below does not
        // move the component itself.
        component->Reflect(reader);
        reader.CheckAllKeysUsed();
        Component* raw = go.AddComponent(std::move(component));
        // Writes the flag directly, while the object is still staging. For a component that isn't
        // a Behaviour, "enabled" is accepted but has no effect.
        if (auto* b = dynamic_cast<Behaviour*>(raw); b && !enabled)
            b->enabled_ = false;
    }

    std::string fileName_;
    // In order of creation, so a parent comes before its children.
    std::vector<GameObject*> created_;
    // Gathered from the whole tree, then worked off by ResolveRefs.
    std::vector<PendingRef> refs_;
};

json SceneLoader::Parse(const std::string& text, const std::string& fileName) {
    try {
        // The flags ask for exceptions on errors and let the files contain comments, which plain
        // JSON does not allow.
        return json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {
        // Syntax errors, and numbers too large to hold, are both refusals of the file.
        throw SceneError(fileName + ": " + e.what());
    }
}

// Registering the same key again replaces its handler.
void SceneLoader::RegisterObjectKey(const std::string& key, KeyHandler handler) {
    KeyHandlers()[key] = std::move(handler);
}

void SceneLoader::RegisterTransformKey(const std::string& key, TransformFactory factory) {
    TransformFactories()[key] = std::move(factory);
}

void SceneLoader::ReadFields(const json& object, const std::string& context,
                             const std::function<void(FieldVisitor&)>& reflect) {
    // There is no list to collect references in, so they are checked for form and dropped.
    JsonFieldReader reader(object, context, nullptr);
    reflect(reader);
    reader.CheckAllKeysUsed();
}

bool SceneLoader::LoadSceneFile(const std::string& path, Scene& scene, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = path + ": cannot open";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    try {
        // Parse throws, while LoadSceneJson reports its own errors by returning false; the catch
        // below turns the former into the latter.
        return LoadSceneJson(Parse(ss.str(), path), path, scene, error);
    } catch (const SceneError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool SceneLoader::LoadSceneJson(const json& root, const std::string& fileName, Scene& scene,
                                std::string* error) {
    // Declared outside the try block so that the catch can still destroy what was built.
    ObjectBuilder builder(fileName);
    try {
        if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array())
            throw SceneError(fileName + ": a scene file is {\"objects\": [...]}");
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.key() != "objects" && it.key() != "name")
                throw SceneError(fileName + ": unknown key \"" + it.key() + "\"");
        // Build isn't told which scene to fill, so the target is made the active scene while
        // objects are created. The previous one is put back on success and on failure alike,
        // before references are resolved.
        Scene* previous = Engine::current().scenes().activeScene();
        Engine::current().scenes().SetActiveScene(&scene);
        try {
            for (const auto& o : root["objects"])
                builder.Build(o, nullptr, "");
        } catch (...) {
            Engine::current().scenes().SetActiveScene(previous);
            // Passed on to the outer catch, which removes the half-built objects.
            throw;
        }
        Engine::current().scenes().SetActiveScene(previous);
        builder.ResolveRefs(&scene, nullptr);
    } catch (const std::exception& e) {
        builder.DestroyAll();
        if (error)
            *error = e.what();
        return false;
    }
    // For a scene that isn't live yet only staging ends, with no refresh of activation here.
    builder.Release(scene.isLive());
    return true;
}

GameObject* SceneLoader::InstantiateJson(const json& prefab, const std::string& fileName, Transform* parent,
                                         std::string* error) {
    // Unlike a scene file, the prefab has a single root, which is also where its references are
    // looked up.
    ObjectBuilder builder(fileName);
    try {
        GameObject* root = builder.Build(prefab, parent, "");
        builder.ResolveRefs(nullptr, root);
        builder.Release(true);
        return root;
    } catch (const std::exception& e) {
        builder.DestroyAll();
        // The error goes either to the caller or to the log, not to both.
        if (error)
            *error = e.what();
        else
            Log::Error(e.what());
        return nullptr;
    }
}

GameObject* SceneLoader::Instantiate(const std::string& prefabName, Transform* parent) {
    try {
        // Written as a prefab use without overrides, {"prefab": name}, so that it goes through the
        // same expansion as prefabs named in files.
        return InstantiateJson(json{{"prefab", prefabName}}, "prefab " + prefabName, parent);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

} // namespace engine
