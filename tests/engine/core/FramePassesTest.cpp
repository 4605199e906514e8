// The frame loop walks lists of the components that use each pass and of
// those that may start: the calls and their order must stay what walking
// every component in creation order gave.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/Harness.h"

using Engine::GameObject;
using Strings = std::vector<std::string>;

namespace {

// Uses Start and Update only: it is on no FixedUpdate or LateUpdate list.
class Starter : public Engine::Behaviour {
public:
    // Takes a journal and a label, as Probe does, so the fixture's Make can build either type. The
    // journal is held by reference and must outlive the component.
    Starter(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    std::function<void()> onStart;
    void Start() override {
        journal_.Add(label_, "Start", false);
        // Runs after the entry is written, so whatever the hook sets off is recorded behind this
        // Start.
        if (onStart) onStart();
    }
    void Update() override { journal_.Add(label_, "Update", true); }

private:
    Journal& journal_;
    std::string label_;
};

// Uses LateUpdate only.
class Follower : public Engine::Component {
public:
    Follower(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void LateUpdate() override { journal_.Add(label_, "LateUpdate", true); }

private:
    Journal& journal_;
    std::string label_;
};

class FramePassesTest : public ::testing::Test {
protected:
    template <typename T>
    T& Make(const std::string& name, bool active = true) {
        GameObject* object = GameObject::Create(name);
        // The state is set before the component is added, so one made inactive has not been active
        // even briefly and cannot have become due to start.
        object->SetActive(active);
        return *object->AddComponent<T>(journal, name);
    }
    void Frame() { harness.world().Frame(Engine::Time::kFixedDeltaTime); }  // one fixed step each

    // Must stay ahead of the harness: members are destroyed in reverse order, and probes still
    // write here while the World is torn down.
    Journal journal;
    Engine::Harness harness;
};

TEST_F(FramePassesTest, EachPassCallsItsUsersInCreationOrder) {
    Make<Follower>("f");
    Make<Probe>("p");
    Make<Starter>("s");
    Frame();
    journal.Take();
    Frame();
    // Creation order is f, p, s, and each pass keeps it among its own users: Update has p then s,
    // LateUpdate has f then p. The follower comes first there although it is absent from the
    // earlier passes.
    EXPECT_EQ(journal.Take(), (Strings{"p.FixedUpdate", "p.Update", "s.Update", "f.LateUpdate", "p.LateUpdate"}));
}

TEST_F(FramePassesTest, ComponentsActivatedLateStillStartInCreationOrder) {
    Starter& a = Make<Starter>("a", false);
    Make<Starter>("b");
    Starter& c = Make<Starter>("c", false);
    Frame();
    EXPECT_EQ(journal.Take(), (Strings{"b.Start", "b.Update"}));
    // Activated in the reverse of creation order, c before a, to show that the order of activation
    // does not decide who starts first.
    c.gameObject().SetActive(true);
    a.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(journal.Take(), (Strings{"a.Start", "c.Start", "a.Update", "b.Update", "c.Update"}));
}

TEST_F(FramePassesTest, AStartThatActivatesAnotherStartsItNowOnlyWhenItCameLater) {
    Starter& early = Make<Starter>("early", false);
    Starter& middle = Make<Starter>("middle");
    Starter& late = Make<Starter>("late", false);
    // Created as early, middle, late. When middle starts, the walk has already passed the place of
    // early but not that of late.
    middle.onStart = [&] {
        early.gameObject().SetActive(true);
        late.gameObject().SetActive(true);
    };
    Frame();
    // The late one still starts and updates in this frame. The early one is active too, but has
    // not started, so it gets no Update until the next frame.
    EXPECT_EQ(journal.Take(), (Strings{"middle.Start", "late.Start", "middle.Update", "late.Update"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Strings{"early.Start", "early.Update", "middle.Update", "late.Update"}));
}

TEST_F(FramePassesTest, ABehaviourDisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
    Starter& s = Make<Starter>("s");
    // Disabled before any frame has run, so its Start is still owed; the three frames that follow
    // must neither call it nor forget it.
    s.SetEnabled(false);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(journal.Take().empty());
    s.SetEnabled(true);
    Frame();
    EXPECT_EQ(journal.Take(), (Strings{"s.Start", "s.Update"}));
    // Start has run by now, so turning the object off and on again must not make it due a second
    // time.
    s.gameObject().SetActive(false);
    s.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(journal.Take(), (Strings{"s.Update"}));
}

TEST_F(FramePassesTest, OneRemovedAtOnceDuringAPassIsSkippedAndTheRestStillRun) {
    Probe& first = Make<Probe>("first");
    Follower& gone = Make<Follower>("gone");
    Make<Follower>("last");
    Frame();
    journal.Take();
    // Runs in the Update pass, so the follower vanishes before the LateUpdate pass of the same
    // frame reaches it.
    first.onUpdate = [&] {
        Engine::DestroyImmediate(&gone.gameObject());
        Make<Follower>("spawned");  // waits for the next frame, like any new component
        // Makes the hook run once: in the next frame it would otherwise destroy through a
        // reference to an object that is gone, and spawn another follower.
        first.onUpdate = nullptr;
    };
    Frame();
    EXPECT_EQ(journal.Take(), (Strings{"first.FixedUpdate", "first.Update", "first.LateUpdate", "last.LateUpdate"}));
    Frame();
    // The spawned follower comes after "last", as its creation order demands; it does not take the
    // place the removed one left.
    EXPECT_EQ(journal.Take(), (Strings{"first.FixedUpdate", "first.Update", "first.LateUpdate", "last.LateUpdate",
                                       "spawned.LateUpdate"}));
}

// GetComponent answers from kind bits for the interface's types: a subclass
// carries its base's bit, but asking for one subclass never answers another.
TEST(ComponentKinds, LookupsFindTheAskedTypeAndItsSubclassesOnly) {
    Engine::Harness harness;
    GameObject* object = GameObject::Create("image");
    auto* image = object->AddComponent<Engine::UI::Image>();
    // The test adds no RectTransform itself; the lookup below must return the very instance that
    // Of gives.
    Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(*object);
    EXPECT_EQ(object->GetComponent<Engine::UI::Graphic>(), image);
    EXPECT_EQ(object->GetComponent<Engine::UI::Image>(), image);
    EXPECT_EQ(object->GetComponent<Engine::UI::Text>(), nullptr);
    EXPECT_EQ(object->GetComponent<Engine::UI::RectTransform>(), &rect);
    GameObject* child = GameObject::Create("child", &object->transform());
    // The parent lookup climbs from the child, which has no RectTransform, to the object above it;
    // the plain lookup below stays on the child and finds nothing.
    EXPECT_EQ(child->GetComponentInParent<Engine::UI::RectTransform>(), &rect);
    EXPECT_EQ(child->GetComponent<Engine::UI::RectTransform>(), nullptr);
}

}  // namespace
