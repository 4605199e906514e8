/*
 * Checks which objects hear pointer events. PointerScript queues presses, moves and releases, a
 * frame applies them, the raycaster picks the object under the pixel, and handler components on it
 * or its ancestors write lines into one shared log. The tests compare that log in order, so they
 * cover the sequence of calls as well as the receivers. Some also read the plain pointer state,
 * which has to work even when nothing is routed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerRaycaster.h"
#include "tests/support/PointerScript.h"

using namespace Engine;

namespace {

// Whole coordinates come out without decimals, so {50, 50} gives 50,50 as the expected lines have
// it.
std::string Pixel(glm::vec2 p) { return fmt::format("{},{}", p.x, p.y); }

// Hears everything and writes it down.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler,
                 public IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData& d) override { Write("down " + Pixel(d.position)); }
    void OnPointerUp(const PointerEventData& d) override { Write("up " + Pixel(d.position)); }
    void OnDrag(const PointerEventData& d) override { Write("drag " + Pixel(d.delta) + " from " + Pixel(d.pressPosition)); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }

private:
    // log must be set before the first event arrives, since it is used without a null check;
    // Listen does that.
    void Write(const std::string& what) { log->push_back(gameObject().name() + " " + what); }
};

// Handles clicks but neither down nor up, so a test can see the different kinds of event part ways
// at this object.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(const PointerEventData&) override { log->push_back(gameObject().name() + " click"); }
};

// Rectangles in the order drawn: the last one containing a pixel is on top.
class RectRaycaster : public PointerRaycaster {
public:
    struct Rect {
        glm::vec2 min;
        glm::vec2 max;
        GameObject* object;
    };
    std::vector<Rect> rects;
    GameObject* RaycastPointer(const glm::vec2& p) override {
        // Walks backwards so that the rectangle added last wins. Edges count as inside: with {0,
        // 0} to {100, 100}, the pixel 100,100 still hits.
        for (auto it = rects.rbegin(); it != rects.rend(); ++it)
            if (p.x >= it->min.x && p.y >= it->min.y && p.x <= it->max.x && p.y <= it->max.y) return it->object;
        return nullptr;
    }
};

class PointerRoutingTest : public ::testing::Test {
protected:
    void SetUp() override { world_.input().SetPointerRaycaster(&raycaster_); }

    // Creates an object and puts its rectangle on top of those added earlier, so the order of
    // calls decides what covers what. The rectangle is independent of the transform; parent
    // affects only the hierarchy.
    GameObject* Element(const std::string& name, glm::vec2 min, glm::vec2 max, Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        raycaster_.rects.push_back({min, max, o});
        return o;
    }
    Recorder* Listen(GameObject* o) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &log_;
        return r;
    }
    void Frame() { world_.Frame(1.0f / 60); }

    World world_;
    RectRaycaster raycaster_;
    // Built from world_.input(), so world_ has to stay declared above it: members are initialized
    // in declaration order.
    PointerScript pointer_{world_.input()};
    std::vector<std::string> log_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(PointerRoutingTest, ATapOnAnElementIsDownUpAndClick) {
    Listen(Element("button", {0, 0}, {100, 100}));
    pointer_.Tap({50, 50});
    Frame();
    EXPECT_EQ(log_, (Lines{"button down 50,50", "button up 50,50", "button click"}));
}

TEST_F(PointerRoutingTest, TheTopmostElementTakesThePress) {
    Listen(Element("panel", {0, 0}, {500, 500}));
    Listen(Element("button", {0, 0}, {100, 100}));
    pointer_.Tap({50, 50});
    pointer_.Tap({300, 300});
    Frame();
    EXPECT_EQ(log_, (Lines{"button down 50,50", "button up 50,50", "button click", "panel down 300,300",
                         "panel up 300,300", "panel click"}));
}

// The drag to 250,50 ends over b, yet a hears the drag and the release, and neither gets a click.
// The deltas run from the previous position (60 - 50 = 10, then 250 - 60 = 190), while the press
// position stays 50,50.
TEST_F(PointerRoutingTest, DragsAndTheReleaseGoToThePressedElementAndAClickNeedsTheSameElement) {
    Listen(Element("a", {0, 0}, {100, 100}));
    Listen(Element("b", {200, 0}, {300, 100}));
    pointer_.Press({50, 50});
    Frame();
    pointer_.Move({60, 50});
    pointer_.Move({60, 50});  // no movement, no drag
    Frame();
    pointer_.Move({250, 50});
    pointer_.Release({250, 50});
    Frame();
    EXPECT_EQ(log_, (Lines{"a down 50,50", "a drag 10,0 from 50,50", "a drag 190,0 from 50,50", "a up 250,50"}));

    log_.clear();
    pointer_.Press({50, 50});
    pointer_.Move({250, 50});
    pointer_.Move({40, 40});
    pointer_.Release({40, 40});
    Frame();
    EXPECT_EQ(log_.back(), "a click") << "leaving and coming back still clicks";
}

// At 50,50 the label is on top: it takes the click itself, and down and up climb to its parent. At
// 15,15 the icon is on top, and the click passes it by for the button; the label is a sibling of
// the icon, not an ancestor, so it is not asked.
TEST_F(PointerRoutingTest, EachKindGoesToTheNearestHandlerUpTheHierarchy) {
    GameObject* button = Element("button", {0, 0}, {100, 100});
    Listen(button);
    GameObject* label = Element("label", {10, 10}, {90, 90}, &button->transform());
    label->AddComponent<ClickOnly>()->log = &log_;
    Element("icon", {10, 10}, {20, 20}, &button->transform());

    pointer_.Tap({50, 50});
    Frame();
    EXPECT_EQ(log_, (Lines{"button down 50,50", "button up 50,50", "label click"}));

    log_.clear();
    pointer_.Tap({15, 15});
    Frame();
    EXPECT_EQ(log_, (Lines{"button down 15,15", "button up 15,15", "button click"})) << "icon has no handlers";
}

TEST_F(PointerRoutingTest, DisabledOrInactiveHandlersAreSkipped) {
    GameObject* parent = Element("parent", {0, 0}, {100, 100});
    Listen(parent);
    GameObject* child = Element("child", {0, 0}, {100, 100}, &parent->transform());
    Recorder* childRecorder = Listen(child);
    childRecorder->SetEnabled(false);
    pointer_.Tap({5, 5});
    Frame();
    EXPECT_EQ(log_, (Lines{"parent down 5,5", "parent up 5,5", "parent click"}));

    log_.clear();
    // This takes the child out of play along with its parent. The raycaster still returns the
    // child, so the silence comes from the handlers being skipped.
    parent->SetActive(false);
    pointer_.Tap({5, 5});
    Frame();
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(world_.input().PrimaryDownThisFrame()) << "the pointer state does not depend on the interface";
}

TEST_F(PointerRoutingTest, AnElementDestroyedWhileHeldHearsNothingMore) {
    GameObject* a = Element("a", {0, 0}, {100, 100});
    Listen(a);
    pointer_.Press({50, 50});
    Frame();
    // The raycaster keeps plain pointers, so its entry has to go before the object does, or the
    // next hit test could return a destroyed object.
    raycaster_.rects.clear();
    Destroy(a);
    // Lets the destruction take effect while the pointer is still held, before the move and the
    // release are queued.
    Frame();
    pointer_.Move({60, 60});
    pointer_.Release({60, 60});
    Frame();
    EXPECT_EQ(log_, (Lines{"a down 50,50"}));
    EXPECT_TRUE(world_.input().PrimaryUpThisFrame());
}

TEST_F(PointerRoutingTest, WithoutARaycasterNothingIsRouted) {
    Listen(Element("a", {0, 0}, {100, 100}));
    world_.input().SetPointerRaycaster(nullptr);
    pointer_.Tap({50, 50});
    Frame();
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(world_.input().PrimaryDownThisFrame());
}

namespace {
// Presses again from inside its own handler, as a scripted test might.
class Repeater : public Behaviour, public IPointerUpHandler {
public:
    PointerScript* pointer = nullptr;
    int ups = 0;
    void OnPointerUp(const PointerEventData&) override {
        // The count limits this to one extra tap; without it each release would queue another and
        // the frames would never run dry.
        if (++ups == 1) pointer->Tap({1, 1});
    }
};
}  // namespace

TEST_F(PointerRoutingTest, EventsQueuedByAHandlerWaitForTheNextFrame) {
    auto* repeater = Element("a", {0, 0}, {100, 100})->AddComponent<Repeater>();
    repeater->pointer = &pointer_;
    pointer_.Tap({50, 50});
    Frame();
    // Still one: had the new tap been handled within the same frame, its release would already
    // have counted as the second.
    EXPECT_EQ(repeater->ups, 1);
    Frame();
    EXPECT_EQ(repeater->ups, 2);
}
