#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class GameObject;
class Scene;
class Transform;
class FieldVisitor;

// Builds scene objects from the JSON scene and prefab files (see DESIGN §4).  Every problem is
// an error naming the file and the object path; a scene with errors is not built.
class SceneLoader {
public:
    // Reads a JSON text with comments allowed; throws SceneError on a syntax error.
    static nlohmann::json Parse(const std::string& text, const std::string& fileName);

    // Builds the scene file's objects into scene; false (with *error filled) on any problem.
    static bool LoadSceneFile(const std::string& path, Scene& scene, std::string* error);
    static bool LoadSceneJson(const nlohmann::json& root, const std::string& fileName, Scene& scene,
                              std::string* error);
    // A live copy of the prefab "assets/prefabs/<name>.prefab.json" under parent (or in the active
    // scene); null, with a log line, if it cannot be built.
    static GameObject* Instantiate(const std::string& prefabName, Transform* parent = nullptr);
    // The same from a prefab held in memory (tests, tools).
    static GameObject* InstantiateJson(const nlohmann::json& prefab, const std::string& fileName,
                                       Transform* parent, std::string* error = nullptr);

    // Extra object keys modules understand ("mesh" for a mesh renderer...): called with the
    // object and the key's value, after the transform and before the components.
    using KeyHandler = std::function<void(GameObject&, const nlohmann::json&, FieldVisitor& errors)>;
    static void RegisterObjectKey(const std::string& key, KeyHandler handler);
    // Object keys that choose the transform type ("rect" makes a RectTransform).
    using TransformFactory = std::function<std::unique_ptr<Transform>()>;
    static void RegisterTransformKey(const std::string& key, TransformFactory factory);
    // Reads one component-like record from JSON through a visitor (for key handlers).
    static void ReadFields(const nlohmann::json& object, const std::string& context,
                           const std::function<void(FieldVisitor&)>& reflect);
};

struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace engine
