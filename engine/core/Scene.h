#pragma once
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: a path, a name (the path's last part without extension)
// and its ordered root objects, which it owns.
class Scene {
public:
    Scene(std::string path, int handle);

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    // Makes room for this many root objects, so that taking them in allocates nothing.
    void ReserveRoots(std::size_t count) { roots_.reserve(count); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class World;

    std::string path_;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace Engine
