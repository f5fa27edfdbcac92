#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class GameObject;

// Progress of an asynchronous scene load or unload.  It completes during a later frame.
struct AsyncOperation {
    bool isDone = false;
    bool failed = false;
    Scene* scene = nullptr;
    std::vector<std::function<void(AsyncOperation&)>> completed;
};

enum class LoadSceneMode { Single, Additive };

struct SceneBuildEntry {
    std::string name;
    // Fills the scene with its objects; false (after logging why) when the scene cannot be built.
    std::function<bool(Scene&)> build;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void SetBuildList(std::vector<SceneBuildEntry> entries);
    int buildListSize() const { return static_cast<int>(buildList_.size()); }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    // Unloading a scene that is already being unloaded returns the pending operation.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    // A scene built at once and live immediately (tools, tests, the default scene).
    Scene* CreateScene(const std::string& name);

    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* activeScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    // Moves a root object into the scene that is never unloaded.
    void DontDestroyOnLoad(GameObject* object);
    bool isLoading() const { return !pending_.empty(); }

    // Told after a scene's objects exist and before any of them is awake or enabled.
    std::vector<std::function<void(Scene*, LoadSceneMode)>> sceneLoaded;
    std::vector<std::function<void(const std::string& name)>> sceneUnloaded;

    // Completes the requests made before this frame (the frame loop calls this once per frame).
    void ProcessPending();
    // Destroys every scene (engine shutdown).
    void UnloadEverything();

private:
    struct Request {
        bool load;
        int buildIndex;
        LoadSceneMode mode;
        Scene* target;
        std::shared_ptr<AsyncOperation> op;
    };
    void CompleteLoad(Request& request);
    void CompleteUnload(Request& request);
    void DestroyScene(Scene* scene);

    std::vector<SceneBuildEntry> buildList_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Request> pending_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
};

} // namespace engine
