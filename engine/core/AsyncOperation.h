#pragma once
#include <functional>
#include <vector>

namespace Engine {

class Scene;

// Progress of a scene load or unload. It never completes inside the call
// that started it; completion callbacks run on the frame it finishes.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // The scene loaded (null for an unload, or a load that failed).
    Scene* scene() const { return scene_; }
    // Runs at completion, or at once if already done.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    void Complete(Scene* scene);

    bool done_ = false;
    Scene* scene_ = nullptr;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace Engine
