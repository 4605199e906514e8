#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace Engine {

class World;

enum class LoadSceneMode : int { Single = 0, Additive = 1 };

// Scenes are registered by path with a builder that fills them. Loads and
// unloads are queued and carried out at the start of the next frame, in the
// order they were asked for; loaded scenes are kept in load order.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(World& world) : world_(world) {}
    ~SceneManager();

    void RegisterScene(const std::string& path, Builder builder);
    bool IsRegistered(const std::string& pathOrName) const;

    // Null if no scene of that path or name is registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& pathOrName,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Null if the scene is not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& pathOrName);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    std::size_t sceneCount() const { return loaded_.size(); }
    Scene& GetSceneAt(std::size_t index) const { return *loaded_.at(index); }
    Scene* GetSceneByPath(const std::string& path) const;
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene& scene);

    // Listeners for every completed load (after the scene's objects awoke).
    void AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);

    // Used by World: carry out the queued operations.
    void ProcessPending();
    // Used by World at teardown: unload every scene at once, newest first.
    void UnloadAll();
    // A scene for objects created while nothing is loaded.
    Scene& DefaultScene();

private:
    struct Pending {
        bool load;
        std::string path;
        LoadSceneMode mode;
        int target;  // handle of the scene to unload; a freed scene's address may be reused
        std::shared_ptr<AsyncOperation> operation;
    };

    const std::string* FindRegisteredPath(const std::string& pathOrName) const;
    Scene& CreateScene(const std::string& path);
    void Load(Pending& op);
    void Unload(Scene& scene);

    World& world_;
    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::deque<Pending> pending_;
    std::vector<std::function<void(Scene&, LoadSceneMode)>> loadedListeners_;
    Scene* active_ = nullptr;
    int nextHandle_ = 1;
};

}  // namespace Engine
