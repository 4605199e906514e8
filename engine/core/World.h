#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace Engine {

class AudioMixer;
class Input;
class Physics;
class PlayerStore;
class Scene;
class SceneManager;
class Scheduler;
class TweenManager;
namespace UI {
class Messages;
}

struct WorldOptions {
    std::uint64_t seed = 1;
};

// The runtime: owns every object, the scenes, the clocks, the random
// generator and the engine subsystems, and runs the frame loop.
//
// One frame, in this order:
//   1. input poll (pointer state for this frame)
//   2. queued scene loads and unloads
//   3. Start on components created in an earlier frame that have not started
//      and are active and enabled (in creation order)
//   4. the fixed steps that fit into the elapsed game time, 0.02 s each:
//      physics triggers, FixedUpdate, tweens updated in the physics step
//   5. Update
//   6. due timers and per-frame streams
//   7. tweens
//   8. LateUpdate
//   9. render hooks
//  10. end-of-frame destruction
//
// FixedUpdate, Update and LateUpdate each walk a list of the components
// that override them, in creation order, calling the started ones that are
// active and enabled: the same calls in the same order as walking every
// component.
//
// Exactly one World is current at a time on each thread; the static
// accessors (Time, Random, queries) read it. Worlds on different threads
// share nothing but immutable content.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // Advances one frame of dt seconds of real time.
    void Frame(float dt);
    // Runs frames of dt until at least `seconds` of real time have passed.
    void RunFor(double seconds, float dt = 1.0f / 60.0f);
    // Calls OnApplicationQuit on every component and marks the world quitting.
    void Quit();
    bool quitting() const { return quitting_; }

    Time::Clock& clock() { return clock_; }
    RandomGenerator& random() { return random_; }
    SceneManager& scenes() { return *scenes_; }
    TweenManager& tweens() { return *tweens_; }
    Scheduler& scheduler() { return *scheduler_; }
    Physics& physics() { return *physics_; }
    Input& input() { return *input_; }
    // The sound graph; a backend (device, null or capture) renders it.
    AudioMixer& audio() { return *audio_; }

    // The key-value store; worlds start with an in-memory one. Changes whose
    // write failed are tried again every kStoreRetrySeconds of real time and
    // at Quit.
    PlayerStore& store() { return *store_; }
    static constexpr double kStoreRetrySeconds = 2.0;
    void SetStore(std::unique_ptr<PlayerStore> store);
    // The player-visible texts by key, in the chosen language.
    UI::Messages& messages() { return *messages_; }

    void AddRenderHook(std::function<void()> hook);

    // Changes whenever objects or components come or go (or are marked
    // destroyed), an object changes parent or sibling index, or a scene is
    // loaded or unloaded: whatever changes the set or the order of a walk
    // over the loaded scenes' components.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // The components whose kinds() include the single ComponentKind bit
    // `kind`, in the loaded scenes in hierarchy order, inactive and disabled
    // ones included, destroyed ones not: a walk over the scenes kept from
    // frame to frame and made again only when hierarchyVersion() moved on.
    const std::vector<Component*>& ComponentsOfKind(std::uint32_t kind);
    // Changes whenever something an interface layout reads may have changed:
    // the hierarchy, the local placement of an object with a RectTransform,
    // the active flag of one or of an object below one, a canvas or layout
    // group switched on or off, or a layout setting (the interface's setters
    // call LayoutChanged). The screen's size is not in it.
    std::uint64_t layoutVersion() const { return layoutVersion_; }
    void LayoutChanged() { ++layoutVersion_; }
    // Changes whenever what an interface draws may have changed outside its
    // layout: a graphic's look (each counts its own too), a canvas group's
    // alpha, a mask's setting, or one of these switched on or off. A canvas
    // that sees it (and the layout) unchanged keeps its draw list.
    std::uint64_t interfaceLookVersion() const { return interfaceLookVersion_; }
    void InterfaceLookChanged() { ++interfaceLookVersion_; }

    // Calls call(component) for every live component of object's subtree in
    // hierarchy order, inactive ones included. The list is taken first, so
    // the calls may change the hierarchy.
    template <typename Call>
    void ForEachInSubtree(GameObject& object, Call&& call);

    // Authoring builds (templates, scene builders) run between these calls;
    // lifecycle calls for what they create wait until the outermost End.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(GameObject*);

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    void Register(Component& component);
    void RequestRefresh(GameObject& object);
    void RefreshSubtree(GameObject& object);
    void MarkDestroyed(GameObject& object);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Retire(Component& component);
    void FlushDestroyed();

    std::vector<Component*>& BorrowScratch();
    void ReturnScratch() { --scratchDepth_; }
    void RunStarts();
    // A component not yet started was enabled.
    void QueueStart(Component& component);
    void RunFixedSteps();
    template <typename Call>
    void ForEachRunning(const ComponentList& list, Call&& call);
    void Unlist(Component& component);
    void HierarchyChanged() {
        ++hierarchyVersion_;
        ++layoutVersion_;
    }

    WorldOptions options_;
    World* previous_ = nullptr;
    Time::Clock clock_;
    RandomGenerator random_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioMixer> audio_;  // outlives the objects, whose sources use it
    std::unique_ptr<PlayerStore> store_;
    std::unique_ptr<UI::Messages> messages_;
    double nextStoreRetry_ = kStoreRetrySeconds;
    std::vector<std::function<void()>> renderHooks_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    ComponentList components_{Component::Pass::All};  // creation order
    // Not started yet and enabled at least once since: in creation order.
    ComponentList startable_{Component::Pass::Start};
    ComponentList fixedUpdaters_{Component::Pass::FixedUpdate};
    ComponentList updaters_{Component::Pass::Update};
    ComponentList lateUpdaters_{Component::Pass::LateUpdate};
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Ref<GameObject>> deferredRefresh_;  // weak: a build may destroy what it made
    std::vector<std::vector<Component*>> scratch_;
    std::size_t scratchDepth_ = 0;
    int constructionDepth_ = 0;
    std::uint64_t nextSerial_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t layoutVersion_ = 0;
    std::uint64_t interfaceLookVersion_ = 0;
    struct KindList {
        std::uint64_t version = ~std::uint64_t{0};
        std::vector<Component*> items;
    };
    std::array<KindList, 32> kindLists_;  // by bit position
    bool quitting_ = false;
};

template <typename Call>
void World::ForEachInSubtree(GameObject& object, Call&& call) {
    std::vector<Component*>& list = BorrowScratch();
    object.VisitHierarchy(true, [&list](Component& c) {
        list.push_back(&c);
        return true;
    });
    for (Component* c : list)
        if (!c->IsDestroyed()) call(*c);
    ReturnScratch();
}

}  // namespace Engine
