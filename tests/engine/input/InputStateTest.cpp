/*
 * Checks how queued pointer and wheel events turn into the state a game reads. Events go into the
 * Input of a World, World::Frame applies them, and the down, up, held, position and wheel readings
 * are compared afterwards. The frames of one script share a World, so a frame starts from what the
 * one before it left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace {

struct Queued {
    enum Kind { Down, Move, Up } kind;
    glm::vec2 pixel;
};

// Events queued before one frame and the readings expected after it. down and up describe that
// frame alone, while held and position carry over into the next.
struct FrameCase {
    std::vector<Queued> events;
    bool down;
    bool up;
    bool held;
    glm::vec2 position;
};

void Play(Input& input, const std::vector<Queued>& events) {
    for (const Queued& e : events) {
        if (e.kind == Queued::Down) input.QueuePointerDown(e.pixel);
        if (e.kind == Queued::Move) input.QueuePointerMove(e.pixel);
        if (e.kind == Queued::Up) input.QueuePointerUp(e.pixel);
    }
}

}  // namespace

TEST(InputState, FollowsTheQueuedEventsFrameByFrame) {
    struct Script {
        const char* what;
        std::vector<FrameCase> frames;
    };
    // In the release-and-press script the second frame reports down, up and held together: up ends
    // the old press, down starts the new one, and held is true because the last event left the
    // pointer pressed.
    const Script scripts[] = {
        {"nothing happens", {{{}, false, false, false, {0, 0}}}},
        {"a press held over frames, then released",
         {{{{Queued::Down, {10, 20}}}, true, false, true, {10, 20}},
          {{}, false, false, true, {10, 20}},
          {{{Queued::Move, {15, 25}}}, false, false, true, {15, 25}},
          {{{Queued::Up, {15, 25}}}, false, true, false, {15, 25}},
          {{}, false, false, false, {15, 25}}}},
        {"a quick tap inside one frame",
         {{{{Queued::Down, {5, 5}}, {Queued::Up, {5, 5}}}, true, true, false, {5, 5}},
          {{}, false, false, false, {5, 5}}}},
        {"release and press again in one frame",
         {{{{Queued::Down, {1, 1}}}, true, false, true, {1, 1}},
          {{{Queued::Up, {1, 1}}, {Queued::Down, {9, 9}}}, true, true, true, {9, 9}}}},
        {"an up without a press is ignored", {{{{Queued::Up, {7, 7}}}, false, false, false, {0, 0}}}},
        {"a second down while held is ignored",
         {{{{Queued::Down, {1, 1}}}, true, false, true, {1, 1}},
          {{{Queued::Down, {2, 2}}}, false, false, true, {1, 1}}}},
        {"hovering moves the position only", {{{{Queued::Move, {30, 40}}}, false, false, false, {30, 40}}}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.what);
        // A fresh World per script, because some scripts end with the pointer still held, which
        // would turn the next script's first press into an ignored second down.
        World w;
        for (std::size_t i = 0; i < script.frames.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "frame " << i);
            const FrameCase& f = script.frames[i];
            Play(w.input(), f.events);
            w.Frame(1.0f / 60);
            EXPECT_EQ(w.input().PrimaryDownThisFrame(), f.down);
            EXPECT_EQ(w.input().PrimaryUpThisFrame(), f.up);
            EXPECT_EQ(w.input().PrimaryHeld(), f.held);
            EXPECT_EQ(w.input().Position(), glm::vec3(f.position, 0.0f));
        }
    }
}

TEST(InputState, EventsArriveOnlyWithTheNextFrame) {
    World w;
    w.input().QueuePointerDown({3, 4});
    EXPECT_FALSE(w.input().PrimaryDownThisFrame());
    EXPECT_FALSE(w.input().PrimaryHeld());
    w.Frame(1.0f / 60);
    EXPECT_TRUE(w.input().PrimaryDownThisFrame());
}

TEST(InputState, WheelNotchesAddUpForTheFrameThatAppliesThemAndNoLonger) {
    World w;
    // The sums are 1, 2.5, 0 and -3, all exact in binary floating point, so EXPECT_EQ needs no
    // tolerance. The empty frame shows that the reading falls back to zero.
    const std::vector<std::vector<float>> frames{{1.0f}, {1.0f, 2.0f, -0.5f}, {}, {-3.0f}};
    for (const std::vector<float>& notches : frames) {
        float sum = 0.0f;
        for (float n : notches) {
            w.input().QueueWheel(n);
            sum += n;
        }
        w.Frame(1.0f / 60);
        EXPECT_EQ(w.input().WheelThisFrame(), sum);
        EXPECT_FALSE(w.input().PrimaryDownThisFrame()) << "a wheel is no press";
    }
}
