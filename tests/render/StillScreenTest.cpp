#include <gtest/gtest.h>

#include "engine/core/Query.h"
#include "engine/render/CanvasPass.h"
#include "rules/IdleHint.h"
#include "tests/render/GameScreenFixture.h"
#include "tests/render/RenderFixture.h"
#include "ui/effects/ColorController.h"

namespace TwirlTests {
namespace {

// The real game offered every frame to the renderer as the window offers it:
// a still screen draws nothing new, and what it would show is what the
// window still shows; any change draws.
class StillScreenTest : public GameScreenFixture {
protected:
    // Runs the game for `seconds`; returns how many of its frames were drawn.
    int FramesDrawnOver(double seconds) {
        target_->Bind();
        const std::uint64_t before = renderer_->framesDrawn();
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            game().Step();
            renderer_->RenderMainIfChanged(kWidth, kHeight);
        }
        return static_cast<int>(renderer_->framesDrawn() - before);
    }
    // What the window shows now: the last frame drawn.
    Engine::Image Shown() const { return target_->ReadPixels(); }

    // A full frame drawn now shows exactly what the window kept.
    void ExpectTheKeptFrameIsCurrent(const char* what) {
        const Engine::Image kept = Shown();
        const Engine::Image now = Capture(what);
        EXPECT_EQ(kept.pixels(), now.pixels()) << what << ": a skipped frame would have shown something else";
    }
};

TEST_F(StillScreenTest, TheMainMenuAtRestDrawsNothingAndATapDraws) {
    ReachMainMenu();
    FramesDrawnOver(1.0);
    EXPECT_EQ(FramesDrawnOver(4.0), 0);
    ExpectTheKeptFrameIsCurrent("still_main_menu");

    ASSERT_TRUE(game().Click("LevelButton"));
    EXPECT_GT(FramesDrawnOver(0.3), 5) << "the level card opening";
    FramesDrawnOver(1.5);
    EXPECT_EQ(FramesDrawnOver(3.0), 0) << "the open card at rest";
}

TEST_F(StillScreenTest, TheBackgroundDriftDrawsAndAPausedLevelDrawsNothing) {
    ReachLevelStart();
    game().RunFor(3.0);
    EXPECT_GT(FramesDrawnOver(2.0), 10) << "the drift through the palette";

    ASSERT_TRUE(game().Click("SettingsButton"));
    EXPECT_GT(FramesDrawnOver(0.3), 5) << "the settings overlay opening";
    FramesDrawnOver(1.5);
    EXPECT_EQ(FramesDrawnOver(4.0), 0) << "the paused level under the settings";
    ExpectTheKeptFrameIsCurrent("still_paused_level");
}

// Between its steps the drift draws nothing: a waiting board costs a few
// frames a second, and none at all while the colours hold.
TEST_F(StillScreenTest, AWaitingBoardDrawsOnlyTheDriftsStepsAndATapDraws) {
    ReachLevelStart();
    auto* hint = Engine::FindObjectOfType<IdleHint>();
    ASSERT_NE(hint, nullptr);
    hint->hintDelay = 60.0f;  // a pulsing hint is no still board
    game().RunFor(5.0);  // the board and its buttons come in
    auto* cycle = Engine::FindObjectOfType<ColorController>();
    ASSERT_NE(cycle, nullptr);
    cycle->bgTransitionSpeed = 20.0f;  // a new 8-bit colour in every frame
    const double seconds = 2.0;
    const int drift = FramesDrawnOver(seconds);
    EXPECT_GT(drift, 3) << "the drift steps";
    EXPECT_LE(drift, static_cast<int>(seconds / Engine::Renderer::kBackgroundStep) + 1)
        << "one frame per background step at most";

    cycle->SetEnabled(false);
    FramesDrawnOver(0.2);
    EXPECT_EQ(FramesDrawnOver(2.0), 0) << "the waiting board, its colours held";

    ASSERT_TRUE(game().TapRotateButton(0));
    EXPECT_GT(FramesDrawnOver(0.3), 5) << "the turn";
}

// A single-sampled target that keeps its pixels (the software rasteriser's
// window) redraws only the part of the screen that changed, and shows
// exactly what a whole frame would.
TEST_F(StillScreenTest, APartialRedrawShowsWhatAWholeFrameWould) {
    renderer_->SetPartialRedraw(true);
    target_ = std::make_unique<Engine::OffscreenTarget>(kWidth, kHeight, 1);
    ReachLevelStart();
    game().RunFor(5.0);
    auto* cycle = Engine::FindObjectOfType<ColorController>();
    ASSERT_NE(cycle, nullptr);
    cycle->SetEnabled(false);  // the drift redraws the whole screen
    FramesDrawnOver(0.5);

    ASSERT_TRUE(game().TapRotateButton(0));
    const Engine::PixelRect whole{0, 0, kWidth, kHeight};
    int partial = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game().Step();
        target_->Bind();
        if (!renderer_->RenderMainIfChanged(kWidth, kHeight) || renderer_->drawnRect() == whole) continue;
        EXPECT_FALSE(renderer_->drawnRect().empty());
        if (partial++ % 6 == 0) ExpectTheKeptFrameIsCurrent("partial_redraw");
    }
    EXPECT_GT(partial, 5) << "the turn redraws only its part of the screen";
}

// The software rasteriser's window keeps the scene without its background:
// a step of the drift draws no scene, only the background behind the kept
// one, and the frame it finishes is the whole frame with the new colours, to
// an 8-bit step or so.
TEST_F(StillScreenTest, ADriftStepDrawsNoSceneAndShowsTheWholeFrame) {
    renderer_->SetPartialRedraw(true);
    renderer_->SetBackgroundApart(true);
    Engine::OffscreenTarget scene(kWidth, kHeight, 1), finished(kWidth, kHeight, 1, false);
    Engine::Renderer whole;
    Engine::CanvasPass::Install(whole);
    Engine::OffscreenTarget wholeTarget(kWidth, kHeight, 1);
    ReachLevelStart();
    Engine::FindObjectOfType<IdleHint>()->hintDelay = 60.0f;
    game().RunFor(5.0);
    Engine::FindObjectOfType<ColorController>()->bgTransitionSpeed = 20.0f;

    // Runs `frames` frames as the window does; every `every`-th frame drawn
    // is checked against a whole frame. Returns how many were.
    const auto play = [&](int frames, int every) {
        int drawn = 0, compared = 0;
        for (int frame = 0; frame < frames; ++frame) {
            game().Step();
            scene.Bind();
            if (!renderer_->RenderMainIfChanged(kWidth, kHeight)) continue;
            finished.Bind();
            renderer_->DrawBackgroundBehind(scene);
            if (drawn++ % every != 0) continue;
            ++compared;
            wholeTarget.Bind();
            whole.RenderMain(kWidth, kHeight);
            const Engine::Image expected = wholeTarget.ReadPixels(), shown = finished.ReadPixels();
            Engine::KeepFrame("drift_step", shown);
            const Engine::PixelDifference d = Engine::Difference(expected, shown);
            EXPECT_LE(d.largest, 3) << "a channel's difference from the whole frame, in 8-bit steps";
            EXPECT_LE(d.beyondOne, 0.01);
        }
        return compared;
    };
    play(1, 1);
    const std::uint64_t framesBefore = renderer_->framesDrawn();
    const std::uint64_t scenesBefore = renderer_->scenesDrawn();
    EXPECT_GT(play(120, 3), 2);
    EXPECT_EQ(renderer_->scenesDrawn(), scenesBefore) << "the drift's steps draw no scene";
    EXPECT_GT(renderer_->framesDrawn(), framesBefore + 8) << "the drift's steps";

    // A turn redraws its part of the scene while the colours step everywhere.
    ASSERT_TRUE(game().TapRotateButton(0));
    EXPECT_GT(play(60, 4), 5);
    EXPECT_GT(renderer_->scenesDrawn(), scenesBefore + 10) << "the turn";
}

}  // namespace
}  // namespace TwirlTests
