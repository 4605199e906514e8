#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class GameObject;
class Scene;
class World;

void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);

// A scene object: a name, tag, layer, active flag, transform and an ordered
// list of components. Hierarchy order, used by every "in children" query, is
// an object's own components in order, then each child's subtree, depth first.
class GameObject {
public:
    // Creates an object under parent, or as a root of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Creates a root object in the given scene.
    static GameObject* CreateIn(Scene& scene, std::string name);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and reparenting, so asking is free.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Marked by Destroy; the object itself goes at the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;
    World& world() const { return world_; }
    std::weak_ptr<LifeToken> LifeOf() const { return life_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), Component::PassesOf<T>());
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }

    // First match in hierarchy order, this object included.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](Component& c) {
            found = ComponentCast<T>(&c);
            return found == nullptr;
        });
        return found;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](Component& c) {
            if (auto* t = ComponentCast<T>(&c)) out.push_back(t);
            return true;
        });
        return out;
    }

    // This object first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether a live component's kinds() include the ComponentKind bit.
    bool HasKind(std::uint32_t kind) const { return (kinds_ & kind) != 0; }

    // Visits live components in hierarchy order while visit returns true.
    // Without includeInactive, inactive objects and their subtrees are skipped.
    template <typename Visit>
    bool VisitHierarchy(bool includeInactive, Visit&& visit) const {
        if (destroyed_ || (!includeInactive && !activeInHierarchy())) return true;
        return VisitFrom(includeInactive, visit);
    }

private:
    friend class World;
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(GameObject*);
    GameObject(World& world, std::string name);
    // Gathers kinds_ again after a component went.
    void CountKinds();

    template <typename Visit>
    bool VisitFrom(bool includeInactive, Visit& visit) const {
        for (const auto& c : components_)
            if (!c->IsDestroyed() && !visit(*c)) return false;
        for (Transform* child : transform_.children()) {
            const GameObject& o = child->gameObject();
            if (o.destroyed_ || (!includeInactive && !o.activeSelf_)) continue;
            if (!o.VisitFrom(includeInactive, visit)) return false;
        }
        return true;
    }

    void Attach(std::unique_ptr<Component> component, std::uint8_t passes);
    // Recomputes activeInHierarchy for this object's subtree.
    void UpdateActiveInHierarchy();

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // The kinds() of the live components together: HasKind runs for every
    // placement change, so it is kept rather than gathered.
    std::uint32_t kinds_ = 0;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    Scene* scene_ = nullptr;  // set on root objects only
    std::shared_ptr<LifeToken> life_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks the object (and its subtree) dead now and removes it at the end of
// the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Removes at once; for authoring code and tests, never during an update pass
// over the object itself.
void DestroyImmediate(GameObject* object);

}  // namespace Engine
