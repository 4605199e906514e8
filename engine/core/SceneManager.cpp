/*
 * Turns scene requests into loaded scenes. A request is resolved at once, put in a queue and
 * answered with an operation; the world drains the queue once per frame. A load then makes the
 * scene, runs its builder while lifecycle calls are held back, completes the operation and last
 * tells the listeners. The list of loaded scenes and the active scene are the shared state, and
 * the active scene is null while nothing is loaded.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::UnloadAll() {
    while (!loaded_.empty()) Unload(*loaded_.back());
}

void SceneManager::RegisterScene(const std::string& path, Builder builder) {
    builders_[path] = std::move(builder);
}

const std::string* SceneManager::FindRegisteredPath(const std::string& pathOrName) const {
    if (auto it = builders_.find(pathOrName); it != builders_.end()) return &it->first;
    // An exact path wins over a name. If "a/x.scene" and "b/x.scene" are both registered, "x"
    // finds the first, since the map is walked in path order. The result points at a map key,
    // which stays put when more scenes are registered.
    for (const auto& [path, builder] : builders_)
        if (Scene(path, 0).name() == pathOrName) return &path;
    return nullptr;
}

bool SceneManager::IsRegistered(const std::string& pathOrName) const {
    return FindRegisteredPath(pathOrName) != nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& pathOrName, LoadSceneMode mode) {
    const std::string* path = FindRegisteredPath(pathOrName);
    if (!path) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back(Pending{true, *path, mode, 0, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& pathOrName) {
    Scene* scene = GetSceneByPath(pathOrName);
    if (!scene) scene = GetSceneByName(pathOrName);
    return scene ? UnloadSceneAsync(*scene) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back(Pending{false, scene.path(), LoadSceneMode::Additive, scene.handle(), operation});
    return operation;
}

Scene* SceneManager::GetSceneByPath(const std::string& path) const {
    for (const auto& scene : loaded_)
        if (scene->path() == path) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : loaded_)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded()) return false;
    active_ = &scene;
    return true;
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    loadedListeners_.push_back(std::move(listener));
}

void SceneManager::ProcessPending() {
    // Requests made while these run wait for the next frame.
    for (std::size_t count = pending_.size(); count > 0 && !pending_.empty(); --count) {
        // Taken out of the queue before it runs, so requests made by its callbacks simply join the
        // end.
        Pending op = std::move(pending_.front());
        pending_.pop_front();
        if (op.load) {
            Load(op);
            continue;
        }
        const auto target = std::find_if(loaded_.begin(), loaded_.end(),
                                         [&](const auto& s) { return s->handle() == op.target; });
        if (target != loaded_.end()) Unload(**target);
        // Completes even when the scene is gone already, so two unload requests for one scene both
        // finish.
        op.operation->Complete(nullptr);
    }
}

Scene& SceneManager::CreateScene(const std::string& path) {
    world_.HierarchyChanged();
    loaded_.push_back(std::make_unique<Scene>(path, nextHandle_++));
    Scene& scene = *loaded_.back();
    scene.loaded_ = true;
    return scene;
}

// Works at once, outside the queue: there is no operation, and the load listeners are not called.
Scene& SceneManager::DefaultScene() {
    if (active_) return *active_;
    active_ = &CreateScene("Untitled");
    return *active_;
}

void SceneManager::Load(Pending& op) {
    if (op.mode == LoadSceneMode::Single)
        while (!loaded_.empty()) Unload(*loaded_.back());
    Scene& scene = CreateScene(op.path);
    // Read after the unloading above, so it is null for a Single load.
    Scene* previousActive = active_;
    // Objects the builder creates at the root belong to the new scene.
    active_ = &scene;
    world_.BeginConstruction();
    // The builder is looked up only now; if the path was registered again after the request, the
    // newer one runs.
    builders_.at(op.path)(scene);
    // Objects awake here, while the new scene is still the active one and before anyone is told
    // that the load is done.
    world_.EndConstruction();
    active_ = (op.mode == LoadSceneMode::Single || !previousActive) ? &scene : previousActive;
    op.operation->Complete(&scene);
    for (auto& listener : loadedListeners_) listener(scene, op.mode);
}

void SceneManager::Unload(Scene& scene) {
    // Destroying a root takes it out of roots_, so the loop needs a copy; the weak references skip
    // a root that an earlier one's teardown destroyed.
    std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
    for (const auto& root : roots)
        if (root) DestroyImmediate(root.Get());
    scene.loaded_ = false;
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == &scene; });
    // Worked out before the erase, which frees the scene.
    const bool wasActive = active_ == &scene;
    loaded_.erase(it);
    world_.HierarchyChanged();
    // The oldest scene still loaded takes over.
    if (wasActive) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

}  // namespace Engine

