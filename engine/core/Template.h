#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class GameObject;
class Transform;

// An object template: a name and a function that fills a fresh root object
// with components and children. Lifecycle calls wait until it has finished.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

GameObject* Instantiate(const Template& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Template& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace Engine
