/*
 * Creates game objects, keeps their active flags and kind bits up to date, and passes destruction
 * on to the World. The World owns each object made here, while parents and scenes hold plain
 * pointers to it. Activation has two steps: the flags of the subtree are recomputed first, then a
 * refresh is requested so that components can follow.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), life_(std::make_shared<LifeToken>()), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& world = World::Current();
    if (parent) {
        GameObject& object = world.Adopt(std::unique_ptr<GameObject>(new GameObject(world, std::move(name))));
        object.transform_.parent_ = parent;
        // A new object's own flag is true, so the parent's state alone decides.
        object.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        parent->children_.push_back(&object.transform_);
        return &object;
    }
    SceneManager& scenes = world.scenes();
    Scene* scene = scenes.GetActiveScene();
    // Without an active scene the object goes to the default one.
    return CreateIn(scene ? *scene : scenes.DefaultScene(), std::move(name));
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name) {
    World& world = World::Current();
    GameObject& object = world.Adopt(std::unique_ptr<GameObject>(new GameObject(world, std::move(name))));
    object.scene_ = &scene;
    scene.roots_.push_back(&object);
    return &object;
}

void GameObject::UpdateActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Must be set before the children are visited, since each of them reads its parent's flag.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_.children()) child->gameObject().UpdateActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An interface element, or anything inside one, comes or goes in a layout.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (t->gameObject().HasKind(ComponentKind::RectTransform)) {
            world_.LayoutChanged();
            break;
        }
    UpdateActiveInHierarchy();
    world_.RequestRefresh(*this);
}

void GameObject::CountKinds() {
    // Starts from zero because another component may still carry the same bit, so the bit of the
    // one that went cannot simply be cleared.
    kinds_ = 0;
    for (const auto& c : components_)
        if (!c->IsDestroyed()) kinds_ |= c->kinds();
}

// Only the root's scene_ is read, so a child answers with the scene of the tree it is in.
Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t passes) {
    Component& c = *component;
    c.owner_ = this;
    c.passes_ = passes;
    components_.push_back(std::move(component));
    // Added before Refresh, so HasKind already counts the component while its Awake runs.
    kinds_ |= c.kinds();
    world_.Register(c);
    // During a build the lifecycle calls are put off. Otherwise Awake and OnEnable, if due, run
    // before AddComponent returns.
    if (world_.constructionDepth_ > 0) {
        world_.RequestRefresh(*this);
    } else {
        c.Refresh();
    }
}

void Destroy(GameObject* object) {
    // Null and an object already marked are ignored, so a repeated call queues nothing.
    if (object && !object->IsDestroyed()) object->world_.QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (component && !component->IsDestroyed()) component->gameObject().world_.QueueDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object) object->world_.DestroyNow(*object);
}

}  // namespace Engine
