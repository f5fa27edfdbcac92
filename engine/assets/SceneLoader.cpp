/*
 * Turns JSON descriptions into live game objects. Loading runs in steps: ObjectBuilder makes the
 * whole object tree while noting references to other objects, then resolves those references, then
 * releases the objects into the frame loop. A problem in the first two steps throws, and the entry
 * points catch it, destroy what was built and report the text. Two registries filled by other
 * modules, one for object keys and one for transform types, are consulted for each object as it is
 * built.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/PrefabExpander.h"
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

// A function-local static is constructed on first call, so a module may register its key from its
// own static initialiser without depending on the order in which source files are initialised.
std::map<std::string, SceneLoader::KeyHandler>& KeyHandlers() {
    static std::map<std::string, SceneLoader::KeyHandler> handlers;
    return handlers;
}

// Being a std::map, it is walked in alphabetical key order, not in order of registration.
std::map<std::string, SceneLoader::TransformFactory>& TransformFactories() {
    static std::map<std::string, SceneLoader::TransformFactory> factories;
    return factories;
}

const std::set<std::string> kObjectKeys = {"name",      "active",     "layer",    "tag",
                                           "transform", "components", "children", "prefab"};

} // namespace

// Creates objects in a staging state, so that no lifecycle callback runs before every field
// and reference of the file is in place.
class ObjectBuilder {
public:
    ObjectBuilder(std::string fileName) : fileName_(std::move(fileName)) {}

    GameObject* Build(const json& source, Transform* parent, const std::string& parentPath) {
        return Build(source, parent, parentPath, fileName_);
    }

    // The file name is taken by value because it may change on the way down: an object can carry
    // the file it was written in, and expanding a prefab switches to the prefab's file. Children
    // receive the result, so their errors name the file they came from.
    GameObject* Build(const json& source, Transform* parent, const std::string& parentPath,
                      std::string file) {
        if (!source.is_object())
            throw SceneError(file + ": " + parentPath + ": an object must be a JSON object");
        if (const auto written = source.find(PrefabExpander::kFileKey); written != source.end())
            file = written->get<std::string>();
        // Declared outside the branch below because desc may point into it; it has to live until
        // the object and its children are built.
        PrefabExpander::Expansion expansion;
        const json* desc = &source;
        if (source.contains("prefab")) {
            if (!source["prefab"].is_string())
                throw SceneError(file + ": " + parentPath + ": \"prefab\" expects a name");
            // The expander's message lacks the place in the tree, so it is thrown again with file
            // and parent path in front.
            try {
                expansion = expander_.Expand(source, file);
            } catch (const SceneError& e) {
                throw SceneError(file + ": " + parentPath + ": " + e.what());
            }
            desc = &expansion.object;
            file = expansion.file;
        }
        const json& j = *desc;
        const std::string name = j.value("name", std::string("GameObject"));
        // With parent path "UI" and name "Menu" the path is "UI/Menu"; a top-level object has just
        // its name. Errors about this object start with the file and this path.
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string context = file + ": " + path;

        std::unique_ptr<Transform> transform;
        // The transform's type is settled here, before the object exists, as Create takes
        // ownership of the finished transform. When an object has several registered keys, the
        // alphabetically first decides the type.
        for (const auto& [key, factory] : TransformFactories())
            if (j.contains(key)) {
                transform = factory();
                break;
            }
        if (!transform)
            transform = std::make_unique<Transform>();
        // Taken before the move below empties the unique_ptr; the registered transform keys are
        // read through it later.
        Transform* made = transform.get();
        GameObject* go = GameObject::Create(name, parent, std::move(transform));
        go->staging_ = true;
        // Recorded before any field is read, so that DestroyAll also reaches an object whose later
        // fields throw.
        created_.push_back(go);
        // One object can be the root of several scopes. ResolveRefs looks up a reference's scope
        // here to find where its path starts.
        for (int scope : expansion.scopes)
            scopeRoots_[scope] = {go, path};

        // The keys listed are handled by hand in this function. Any other key has to be claimed by
        // Field, Struct or MarkUsed before CheckAllKeysUsed, which is how a misspelt key gets
        // caught.
        JsonFieldReader object(
            j, context, &refs_,
            {"name", "transform", "components", "children", "prefab", PrefabExpander::kFileKey});
        bool active = true;
        object.Field("active", active);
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
                // This reader has no fields of its own; it gives the handler a way to report
                // errors under this key's context and shares the list of pending references.
                JsonFieldReader errors(json::object(), context + ": " + key, &refs_);
                object.MarkUsed(key);
                handler(*go, *it, errors);
            }
        if (j.contains("components")) {
            if (!j["components"].is_array())
                object.Fail("components", "expects an array");
            for (const auto& c : j["components"])
                AddComponent(*go, c, context);
        }
        // Has to come after the registered keys have been read, since each of them is claimed only
        // at that point.
        object.CheckAllKeysUsed();
        if (j.contains("children")) {
            if (!j["children"].is_array())
                object.Fail("children", "expects an array");
            for (const auto& child : j["children"])
                Build(child, go->transform(), path, file);
        }
        return go;
    }

    // Resolves references: a path written in a prefab from the root of the copy it built, a path
    // starting with "/" from the scene root, any other from the root of what is being loaded (the
    // scene, or the instantiated prefab).
    void ResolveRefs(Scene* scene, GameObject* prefabRoot) {
        for (const auto& ref : refs_) {
            GameObject* target = nullptr;
            std::string from;
            // Tested first, so a leading "/" leaves the prefab even for a reference written inside
            // one: "/UI/Menu" is looked up as "UI/Menu" in the scenes.
            if (ref.path.starts_with('/')) {
                target = FindInScenes(ref.path.substr(1), scene);
                from = " from the scene root";
            } else if (const auto scope = scopeRoots_.find(ref.scope); scope != scopeRoots_.end()) {
                target = FindUnder(*scope->second.first, ref.path);
                from = " from the prefab root \"" + scope->second.second + "\"";
            } else if (prefabRoot) {
                target = FindUnder(*prefabRoot, ref.path);
            } else {
                target = FindInScenes(ref.path, scene);
            }
            if (!target)
                throw SceneError(ref.context + ": reference \"" + ref.path + "\" does not resolve" + from);
            // Without a component type the reference means the object itself; with one, it means
            // the first component on the object that is an instance of that type.
            Object* chosen = target;
            if (!ref.componentType.empty()) {
                const auto* entry = ComponentRegistry::Global().Find(ref.componentType);
                if (!entry)
                    throw SceneError(ref.context + ": unknown component type \"" + ref.componentType + "\"");
                chosen = nullptr;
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
        // Staging ends for every object before the first is activated, so a callback that reaches
        // another object of the same load does not find it still staged. Parents come before their
        // children in created_.
        for (GameObject* g : created_)
            g->staging_ = false;
        if (activate)
            for (GameObject* g : created_)
                g->RefreshActivation();
    }

    // Destroys just the topmost objects, as their descendants go with them: of A, A/B and C, it
    // destroys A and C. A parent supplied by the caller is not in created_, so it is kept and the
    // object under it counts as topmost. The roots are gathered first, while all the pointers are
    // still valid.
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
        JsonFieldReader reader(t, context, nullptr);
        // Position and scale start from the current values, so a key left out keeps what the
        // transform already has.
        Vec3 position = go.transform()->localPosition();
        Vec3 euler(0);
        Vec3 scale = go.transform()->localScale();
        reader.Field("position", position);
        reader.Field("euler", euler);
        reader.Field("scale", scale);
        reader.CheckAllKeysUsed();
        go.transform()->SetLocalPosition(position);
        // Rotation is written only when given; otherwise the zero default would overwrite the
        // transform's own.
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
        // Fields are read before the component is attached. If one is bad, the exception frees the
        // component here and the object never holds it.
        std::unique_ptr<Component> component = entry->make();
        bool enabled = true;
        JsonFieldReader reader(c, context + ": " + type, &refs_, {"type"});
        reader.Field("enabled", enabled);
        component->Reflect(reader);
        reader.CheckAllKeysUsed();
        Component* raw = go.AddComponent(std::move(component));
        // The flag is set directly, while the object is still staged. "enabled" is accepted on any
        // component but has an effect on Behaviours alone.
        if (auto* b = dynamic_cast<Behaviour*>(raw); b && !enabled)
            b->enabled_ = false;
    }

    static GameObject* FindUnder(GameObject& root, const std::string& path) {
        if (path == ".")
            return &root;
        Transform* found = root.transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }

    // The scene being built first, then every loaded scene (the main scene's services).
    static GameObject* FindInScenes(const std::string& path, Scene* scene) {
        // A prefab instance passes no scene and searches just the loaded ones; the first match
        // ends the search.
        GameObject* target = scene ? scene->Find(path) : nullptr;
        for (int i = 0; !target && i < Engine::current().scenes().sceneCount(); ++i)
            target = Engine::current().scenes().GetSceneAt(i)->Find(path);
        return target;
    }

    std::string fileName_;
    PrefabExpander expander_;
    std::map<int, std::pair<GameObject*, std::string>> scopeRoots_; // scope -> its root and path
    std::vector<GameObject*> created_;
    std::vector<PendingRef> refs_;
};

json SceneLoader::Parse(const std::string& text, const std::string& fileName) {
    try {
        return json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {
        // Syntax errors, and numbers too large to hold, are both refusals of the file.
        throw SceneError(fileName + ": " + e.what());
    }
}

// Registering a key again replaces its earlier handler.
void SceneLoader::RegisterObjectKey(const std::string& key, KeyHandler handler) {
    KeyHandlers()[key] = std::move(handler);
}

void SceneLoader::RegisterTransformKey(const std::string& key, TransformFactory factory) {
    TransformFactories()[key] = std::move(factory);
}

void SceneLoader::ReadFields(const json& object, const std::string& context,
                             const std::function<void(FieldVisitor&)>& reflect) {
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
        return LoadSceneJson(Parse(ss.str(), path), path, scene, error);
    } catch (const SceneError& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

bool SceneLoader::LoadSceneJson(const json& root, const std::string& fileName, Scene& scene,
                                std::string* error) {
    ObjectBuilder builder(fileName);
    try {
        if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array())
            throw SceneError(fileName + ": a scene file is {\"objects\": [...]}");
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.key() != "objects" && it.key() != "name")
                throw SceneError(fileName + ": unknown key \"" + it.key() + "\"");
        // Top-level objects are built without a parent, so the target scene is made active for the
        // time of building. The previous one is put back on both success and failure, before
        // references are resolved.
        Scene* previous = Engine::current().scenes().activeScene();
        Engine::current().scenes().SetActiveScene(&scene);
        try {
            for (const auto& o : root["objects"])
                builder.Build(o, nullptr, "");
        } catch (...) {
            Engine::current().scenes().SetActiveScene(previous);
            throw;
        }
        Engine::current().scenes().SetActiveScene(previous);
        builder.ResolveRefs(&scene, nullptr);
    } catch (const std::exception& e) {
        // std::exception is caught rather than SceneError because the JSON library's own type
        // errors, such as a "name" that is a number, arrive here too.
        builder.DestroyAll();
        if (error)
            *error = e.what();
        return false;
    }
    // In a scene that is not live yet the objects merely leave staging, and their activation
    // waits.
    builder.Release(scene.isLive());
    return true;
}

GameObject* SceneLoader::InstantiateJson(const json& prefab, const std::string& fileName, Transform* parent,
                                         std::string* error) {
    ObjectBuilder builder(fileName);
    try {
        GameObject* root = builder.Build(prefab, parent, "");
        // The new root serves as the starting point for paths that are neither absolute nor tied
        // to a prefab scope.
        builder.ResolveRefs(nullptr, root);
        builder.Release(true);
        return root;
    } catch (const std::exception& e) {
        builder.DestroyAll();
        if (error)
            *error = e.what();
        else
            Log::Error(e.what());
        return nullptr;
    }
}

GameObject* SceneLoader::Instantiate(const std::string& prefabName, Transform* parent) {
    try {
        // Wraps the name in an object with a single "prefab" key, so a prefab made from code takes
        // the same expansion path as one named in a scene file.
        return InstantiateJson(json{{"prefab", prefabName}}, "prefab " + prefabName, parent);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

} // namespace engine
