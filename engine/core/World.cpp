/*
 * Runs one simulation: it owns the objects and subsystems, moves the clock and calls the
 * components' lifecycle methods in a fixed order each frame. Components are listed once per kind
 * of update they take part in; callbacks may add or remove entries during a walk, which is why
 * walks go by index, skip null slots and leave closing the gaps to later. Objects made inside a
 * construction bracket are refreshed when the outermost one ends. Queued destruction is carried
 * out after the render hooks, so what was queued in a frame stays in memory until then. Each
 * change to the hierarchy moves a version on, which makes the lists by kind out of date.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/rx/Scheduler.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Messages.h"

namespace Engine {

namespace {
// Per thread: a simulator runs one world on each of its worker threads.
thread_local World* g_current = nullptr;
// Timer and step comparisons tolerate the rounding of summed frame times.
constexpr double kTimeEpsilon = 1e-9;

// Live components of a subtree in hierarchy order, whether or not the
// objects are already marked destroyed (VisitHierarchy skips those).
void CollectSubtree(GameObject& object, std::vector<Component*>& out) {
    // An object's own components come before those of its children, so teardown calls reach
    // parents first.
    for (const auto& c : object.components())
        if (!c->IsDestroyed()) out.push_back(c.get());
    for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

// The world that was current is remembered and put back by the destructor, so worlds nested on one
// thread must end in reverse order. The subsystems are made before this world becomes the current
// one.
World::World(WorldOptions options)
    : options_(options),
      previous_(g_current),
      random_(options.seed),
      scenes_(std::make_unique<SceneManager>(*this)),
      tweens_(std::make_unique<TweenManager>(clock_)),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      physics_(std::make_unique<Physics>()),
      input_(std::make_unique<Input>()),
      audio_(std::make_unique<AudioMixer>()),
      store_(std::make_unique<MemoryStore>()),
      messages_(std::make_unique<UI::Messages>()) {
    g_current = this;
}

World::~World() {
    // Unload first, while the scenes are still reachable: the OnDisable and
    // OnDestroy calls of teardown may query them.
    scenes_->UnloadAll();
    scenes_.reset();
    // The objects go while this world is still current, so their destructors can reach it.
    objects_.clear();
    g_current = previous_;
}

// Needs a world on this thread; where there may be none, HasCurrent must be asked first.
World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

void World::SetStore(std::unique_ptr<PlayerStore> store) { store_ = std::move(store); }

void World::AddRenderHook(std::function<void()> hook) { renderHooks_.push_back(std::move(hook)); }

const std::vector<Component*>& World::ComponentsOfKind(std::uint32_t kind) {
    assert(std::has_single_bit(kind));
    // The position of the single set bit picks the slot: kind 8 uses slot 3. With more than one
    // bit, the list would be filed under the lowest alone.
    KindList& list = kindLists_[static_cast<std::size_t>(std::countr_zero(kind))];
    // Nothing is walked while the hierarchy is unchanged. The returned list is refilled in place,
    // so a caller must not hold on to it across hierarchy changes.
    if (list.version == hierarchyVersion_) return list.items;
    list.version = hierarchyVersion_;
    list.items.clear();
    for (std::size_t i = 0; i < scenes_->sceneCount(); ++i)
        for (GameObject* root : scenes_->GetSceneAt(i).GetRootGameObjects())
            root->VisitHierarchy(true, [&list, kind](Component& c) {
                if (c.kinds() & kind) list.items.push_back(&c);
                return true;
            });
    return list.items;
}

void World::Frame(float dt) {
    clock_.unscaledDeltaTime = dt;
    clock_.unscaledTime += dt;
    // The cap applies before the time scale, so at a scale of 2 a frame can move game time by
    // twice the cap. Unscaled time always gets the full dt.
    clock_.deltaTime = std::min(dt, Time::kMaximumDeltaTime) * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    ++clock_.frameCount;

    input_->BeginFrame();
    // Scene changes come before the starts and updates, so these see one set of loaded scenes for
    // the whole frame unless a callback unloads something at once.
    scenes_->ProcessPending();
    RunStarts();
    RunFixedSteps();
    ForEachRunning(updaters_, [](Component& c) { c.Update(); });
    scheduler_->Update();
    tweens_->Update();
    ForEachRunning(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
    for (auto& hook : renderHooks_) hook();
    FlushDestroyed();
    // Goes by unscaled time, so saving carries on while the time scale is 0.
    if (clock_.unscaledTime >= nextStoreRetry_) {
        store_->Flush();
        nextStoreRetry_ = clock_.unscaledTime + kStoreRetrySeconds;
    }
}

void World::RunFor(double seconds, float dt) {
    // The tolerance keeps a rounding error in the summed time from adding one more frame. Zero or
    // negative seconds run none.
    const double end = clock_.unscaledTime + seconds - kTimeEpsilon;
    while (clock_.unscaledTime < end && !quitting_) Frame(dt);
}

void World::Quit() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]) c->OnApplicationQuit();
    // Flushed after the quit callbacks, so that what they store is written as well.
    store_->Flush();
    quitting_ = true;
}

void World::RunStarts() {
    const std::uint64_t frame = clock_.frameCount;
    for (std::size_t i = 0; i < startable_.size(); ++i) {
        Component* c = startable_[i];
        if (!c) continue;
        // The component decides by the frame number whether its start is due; if not, it stays in
        // the list for a later frame.
        c->RunStartIfDue(frame);
        // One that is off for good waits for its next OnEnable to come back.
        if (c->started_ || (!c->enabledNotified_ && !c->isActiveAndEnabled())) startable_.Remove(*c);
    }
    startable_.Compact();
}

void World::QueueStart(Component& component) {
    // Asking again for a component that still waits changes nothing.
    if (!startable_.Contains(component)) startable_.AddInOrder(component);
}

void World::RunFixedSteps() {
    const float step = Time::kFixedDeltaTime;
    // Fixed time catches up with game time in whole steps. If the step were 0.02, a frame of 0.05
    // from equal clocks would run two and leave 0.01 for the next frame. The capped frame time
    // limits how many steps one frame can need.
    while (clock_.fixedTime + step <= clock_.time + kTimeEpsilon) {
        clock_.fixedTime += step;
        clock_.inFixedStep = true;
        // Physics moves first, so FixedUpdate sees the result of this same step.
        physics_->Step(step);
        ForEachRunning(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
        tweens_->FixedUpdate();
        clock_.inFixedStep = false;
    }
}

template <typename Call>
void World::ForEachRunning(const ComponentList& list, Call&& call) {
    // Indexing (not iterators) lets callbacks add components; those wait for
    // their Start in a later frame.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Checked right before each call, since an earlier callback in this pass may have switched
        // the component off.
        if (c && c->started_ && c->isActiveAndEnabled()) call(*c);
    }
}

GameObject& World::Adopt(std::unique_ptr<GameObject> object) {
    HierarchyChanged();
    objects_.push_back(std::move(object));
    // The reference stays good when the list grows, because the list holds pointers and the object
    // itself does not move.
    return *objects_.back();
}

void World::Register(Component& component) {
    HierarchyChanged();
    component.createdFrame_ = clock_.frameCount;
    component.serial_ = nextSerial_++;
    components_.Add(component);
    using Pass = Component::Pass;
    // A component joins just the lists its pass bits name, so the frame loop makes no calls to
    // those that do not take part.
    if (component.passes_ & Component::Bit(Pass::FixedUpdate)) fixedUpdaters_.Add(component);
    if (component.passes_ & Component::Bit(Pass::Update)) updaters_.Add(component);
    if (component.passes_ & Component::Bit(Pass::LateUpdate)) lateUpdaters_.Add(component);
}

void World::Unlist(Component& component) {
    for (ComponentList* list : {&components_, &startable_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        list->Remove(component);
}

// Each borrow goes one level deeper, so a walk started from another walk's callback gets a list of
// its own. Lists are cleared, not freed, and their memory is used again.
std::vector<Component*>& World::BorrowScratch() {
    if (scratchDepth_ == scratch_.size()) scratch_.emplace_back();
    std::vector<Component*>& list = scratch_[scratchDepth_++];
    list.clear();
    return list;
}

void World::RequestRefresh(GameObject& object) {
    // While a construction runs, the object is only noted; refreshing now would wake components
    // before their object is complete.
    if (constructionDepth_ > 0) {
        deferredRefresh_.push_back(&object);
        return;
    }
    RefreshSubtree(object);
}

void World::RefreshSubtree(GameObject& object) {
    ForEachInSubtree(object, [](Component& c) { c.Refresh(); });
}

void World::EndConstruction() {
    // Brackets nest, as when a builder instantiates a template; only the outermost end does the
    // work.
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> deferred;
    // The member is emptied first, so a construction started from an Awake below collects into a
    // fresh list. Objects that died in the meantime are dropped.
    for (const Ref<GameObject>& object : std::exchange(deferredRefresh_, {}))
        if (object) deferred.push_back(object.Get());
    // Refresh from the topmost deferred objects so parents awake first.
    std::vector<Ref<GameObject>> tops;
    for (GameObject* object : deferred) {
        GameObject* top = object;
        // The walk goes all the way up and keeps the last hit, the highest deferred one. For A > B
        // > C with A and C deferred, both lead to A, which is refreshed once and covers C.
        for (Transform* t = object->transform().parent(); t; t = t->parent())
            if (std::find(deferred.begin(), deferred.end(), &t->gameObject()) != deferred.end()) top = &t->gameObject();
        if (std::find(tops.begin(), tops.end(), top) == tops.end()) tops.emplace_back(top);
    }
    // An Awake may destroy another top at once, hence the weak references.
    for (const Ref<GameObject>& top : tops)
        if (top && !top->IsDestroyed()) RefreshSubtree(*top);
}

void World::MarkDestroyed(GameObject& object) {
    // Marks the whole subtree at once, so queries skip it although the memory stays until the
    // flush.
    object.destroyed_ = true;
    for (Transform* child : object.transform().children()) MarkDestroyed(child->gameObject());
}

void World::QueueDestroy(GameObject& object) {
    HierarchyChanged();
    MarkDestroyed(object);
    destroyQueue_.emplace_back(&object);
}

void World::QueueDestroy(Component& component) {
    // The component is not marked, so it keeps running until the flush; DestroyNow would turn away
    // one already marked.
    componentDestroyQueue_.emplace_back(&component);
}

void World::Retire(Component& component) {
    if (component.enabledNotified_) {
        // Cleared before the call, so OnDisable runs once for each OnEnable even if the callback
        // leads back here.
        component.enabledNotified_ = false;
        ++component.disableCount_;
        component.OnDisable();
    }
}

void World::DestroyNow(Component& component) {
    if (component.destroyed_) return;
    HierarchyChanged();
    Retire(component);
    // One that never awoke gets no OnDestroy. References to it still answer during the call, as
    // its life token goes only afterwards.
    if (component.awoken_) component.OnDestroy();
    component.destroyed_ = true;
    component.life_.reset();
    Unlist(component);
    // The erase below frees the component, so the owner is fetched first and the component must
    // already be off the world's lists.
    GameObject& owner = *component.owner_;
    auto& owned = owner.components_;
    owned.erase(std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &component; }));
    owner.CountKinds();
}

void World::DestroyNow(GameObject& object) {
    // Tests the life token, not the destroyed mark: a queued object carries that mark already and
    // must still get through.
    if (!object.life_) return;
    HierarchyChanged();
    MarkDestroyed(object);
    std::vector<Component*> comps;
    CollectSubtree(object, comps);
    // Each pass covers the whole subtree before the next begins: all OnDisable calls, then all
    // OnDestroy calls, then the marking. An OnDestroy can thus still reach the other components
    // through their references.
    for (Component* c : comps) Retire(*c);
    for (Component* c : comps)
        if (c->awoken_) c->OnDestroy();
    for (Component* c : comps) {
        c->destroyed_ = true;
        c->life_.reset();
        c->owner_->kinds_ = 0;
        Unlist(*c);
    }

    // Only the top object is unlinked; the links inside the subtree go with it.
    if (Transform* parent = object.transform().parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform()));
    } else if (object.scene_) {
        auto& roots = object.scene_->roots_;
        roots.erase(std::find(roots.begin(), roots.end(), &object));
    }
    // Children go with their parent; mark them gone before erasing them all.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->life_.reset();
        for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
    }
    // Frees everything that lost its token above in one pass; object itself is gone after this.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->life_; }),
                   objects_.end());
}

void World::FlushDestroyed() {
    // Teardown callbacks may queue more, so this repeats until both queues are empty. Each round
    // swaps a queue out first, so new entries cannot disturb the loop over the old ones.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (const auto& c : components)
            if (c) DestroyNow(*c);
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (const auto& o : objects)
            if (o) DestroyNow(*o);
    }
    // No walk over these lists is running at this point of the frame, so the gaps can be closed
    // without shifting an index in use.
    for (ComponentList* list : {&components_, &startable_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        list->Compact();
}

}  // namespace Engine
