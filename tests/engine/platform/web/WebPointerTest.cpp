/*
 * Feeds mouse and touch events to the web pointer and checks what a game object hears after the
 * engine's input has handled them. A rig joins the parts: events go into the pointer, a world step
 * follows each one, and a raycaster that hits the same object everywhere passes the result to a
 * recorder. Positions heard are canvas pixels with y counted from the bottom, while the events
 * carry client pixels with y counted from the top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerRaycaster.h"
#include "engine/platform/web/WebPointer.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

// Writes down what the pointer did on it.
class WebRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    std::vector<std::string> heard;
    void OnPointerDown(const PointerEventData& d) override { Write("down", d.position); }
    void OnPointerUp(const PointerEventData& d) override { Write("up", d.position); }
    void OnPointerClick(const PointerEventData&) override { heard.push_back("click"); }

private:
    void Write(const char* what, glm::vec2 at) { heard.push_back(fmt::format("{} {},{}", what, at.x, at.y)); }
};

// The whole screen is one element.
class Everywhere : public PointerRaycaster {
public:
    explicit Everywhere(GameObject& object) : object_(object) {}
    GameObject* RaycastPointer(const glm::vec2&) override { return &object_; }

private:
    GameObject& object_;
};

// A page event: what, where (client CSS pixels), when (ms).
struct PageEvent {
    enum Kind { MouseDown, MouseMove, MouseUp, TouchStart, TouchMove, TouchEnd } kind;
    glm::vec2 client;
    double time;
    // Matters for touch events only; mouse events ignore it.
    long finger = 1;
};

void Send(WebPointer& pointer, const PageEvent& e) {
    switch (e.kind) {
        case PageEvent::MouseDown: pointer.MouseDown(e.client, e.time); break;
        case PageEvent::MouseMove: pointer.MouseMove(e.client, e.time); break;
        case PageEvent::MouseUp: pointer.MouseUp(e.client, e.time); break;
        case PageEvent::TouchStart: pointer.TouchStart(e.finger, e.client, e.time); break;
        case PageEvent::TouchMove: pointer.TouchMove(e.finger, e.client, e.time); break;
        case PageEvent::TouchEnd: pointer.TouchEnd(e.finger, e.client, e.time); break;
    }
}

// A fresh pointer over a 100 x 200 CSS-pixel canvas at twice the density,
// at the viewport's corner, with the whole screen one recording element.
class PointerRig {
public:
    PointerRig()
        : recorder_(GameObject::Create("target")->AddComponent<WebRecorder>()), everywhere_(recorder_->gameObject()) {
        // The input keeps a pointer to everywhere_, which is destroyed before harness_, so the
        // destructor has to clear it while both still exist.
        harness_.world().input().SetPointerRaycaster(&everywhere_);
        pointer_.SetCanvas({0.0f, 0.0f}, {100.0f, 200.0f}, {200, 400});
    }
    ~PointerRig() { harness_.world().input().SetPointerRaycaster(nullptr); }

    // Each event in a frame of its own, as the page's events come between frames.
    std::vector<std::string> Play(const std::vector<PageEvent>& events) {
        for (const PageEvent& e : events) {
            Send(pointer_, e);
            harness_.Step();
        }
        // Returned as a copy, so the list outlives a rig that is only a temporary in the calling
        // expression.
        return recorder_->heard;
    }

private:
    // Declaration order matters: the world must exist before the recorder's object is created in
    // it, everywhere_ takes its object from recorder_, and pointer_ is built on the world's input.
    Harness harness_;
    WebRecorder* recorder_;
    Everywhere everywhere_;
    WebPointer pointer_{harness_.world().input()};
};

}  // namespace

TEST(WebPointer, OneTapOrClickIsOnePressAndOneRelease) {
    using E = PageEvent;
    // Client (10, 20) is read at the middle of its CSS pixel and scaled by two: x is 10.5 * 2 =
    // 21, and y is 400 - 20.5 * 2 = 359.
    const std::vector<std::string> oneTap = {"down 21,359", "up 21,359", "click"};
    struct Case {
        const char* what;
        std::vector<PageEvent> events;
        std::vector<std::string> heard;
    };
    // A mouse press 6 ms after a touch ends is taken for the browser's echo and dropped, while one
    // 1920 ms after it is a real click. While a finger is down the mouse is ignored however much
    // time has passed, hence the press at 5000 ms. A second finger adds neither a press nor a
    // release.
    const Case cases[] = {
        {"a mouse click", {{E::MouseDown, {10, 20}, 0}, {E::MouseUp, {10, 20}, 90}}, oneTap},
        {"a tap", {{E::TouchStart, {10, 20}, 0}, {E::TouchEnd, {10, 20}, 80}}, oneTap},
        {"a tap the browser echoes with mouse events",
         {{E::TouchStart, {10, 20}, 0}, {E::TouchEnd, {10, 20}, 80}, {E::MouseMove, {10, 20}, 85},
          {E::MouseDown, {10, 20}, 86}, {E::MouseUp, {10, 20}, 87}},
         oneTap},
        {"a second finger while the first is down",
         {{E::TouchStart, {10, 20}, 0, 1}, {E::TouchStart, {60, 90}, 10, 2}, {E::TouchEnd, {60, 90}, 20, 2},
          {E::TouchEnd, {10, 20}, 30, 1}},
         oneTap},
        {"a mouse press while a finger is down",
         {{E::TouchStart, {10, 20}, 0}, {E::MouseDown, {60, 90}, 5000}, {E::TouchEnd, {10, 20}, 5010}},
         oneTap},
        {"a mouse click long after a tap",
         {{E::TouchStart, {10, 20}, 0}, {E::TouchEnd, {10, 20}, 80}, {E::MouseDown, {10, 20}, 2000},
          {E::MouseUp, {10, 20}, 2090}},
         {"down 21,359", "up 21,359", "click", "down 21,359", "up 21,359", "click"}},
    };
    for (const Case& c : cases) EXPECT_EQ(PointerRig().Play(c.events), c.heard) << c.what;
}

TEST(WebPointer, TheFingerThatWentDownIsTheOneThatLifts) {
    using E = PageEvent;
    // Finger 8 never went down, so its lift at (40, 20) must not release the press that finger 7
    // holds. The release is heard where finger 7 ends: 30.5 * 2 = 61 and 400 - 50.5 * 2 = 299. It
    // is still a click despite the move, as press and release hit the same object.
    const auto heard = PointerRig().Play({{E::TouchStart, {10, 20}, 0, 7}, {E::TouchEnd, {40, 20}, 10, 8},
                                          {E::TouchMove, {30, 50}, 20, 7}, {E::TouchEnd, {30, 50}, 30, 7}});
    EXPECT_EQ(heard, (std::vector<std::string>{"down 21,359", "up 61,299", "click"}));
}

TEST(WebPointer, MapsClientPixelsOntoTheCanvasAndBack) {
    Harness harness;
    WebPointer pointer(harness.world().input());
    // A canvas 40 CSS pixels from the left, 10 from the top, at three times the density.
    pointer.SetCanvas({40.0f, 10.0f}, {100.0f, 200.0f}, {300, 600});
    // The canvas offset comes off first: (0 + 0.5) * 3 = 1.5 across, and 600 - 1.5 = 598.5 up from
    // the bottom.
    EXPECT_EQ(pointer.ToPixel({40.0f, 10.0f}), glm::vec2(1.5f, 598.5f)) << "the middle of the top-left CSS pixel";
    EXPECT_EQ(pointer.ToPixel({139.0f, 209.0f}), glm::vec2(298.5f, 1.5f)) << "the bottom-right one";
    // The way back must undo the half-pixel shift, the scale and the flip exactly, for fractions
    // too: x 90.25 is 50.25 into the canvas and maps to 50.75 * 3 = 152.25.
    for (const glm::vec2 client : {glm::vec2(40, 10), glm::vec2(90.25f, 110), glm::vec2(139, 209)})
        EXPECT_EQ(pointer.ToClient(pointer.ToPixel(client)), client);
}
