/*
 * Checks a screen transition that opens and closes a circle, and the stencil masking that keeps
 * its cover outside that circle. The transition tests start an opening or closing, run the
 * harness, and read back the circle's width and the level events recorded from the hub's bus. A
 * closing raises its event only once the width has reached zero, and a new closing takes over from
 * an opening still running. The last two tests look at the draw list and at the material the cover
 * is drawn with.
 */
#include <optional>

#include <gtest/gtest.h>

#include "authoring/TransitionBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/MainManager.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Harness.h"
#include "ui/effects/CutoutMaskUI.h"
#include "ui/effects/LooneyToonsScript.h"

namespace {

using Zu::Managers::Events::EventTypes;

// The transition canvas as the game builds it, under a hub whose bus is
// recorded.
class LooneyToonsScriptTest : public ::testing::Test {
protected:
    LooneyToonsScriptTest() {
        harness.world().BeginConstruction();
        Engine::GameObject* root = Engine::GameObject::Create("Scene");
        root->AddComponent<Zu::Managers::MainManager>();
        circle = TransitionBuilder::Build(*root);
        harness.world().EndConstruction();
        // The recorder needs the hub's event manager, which exists only after the scene is built,
        // so it is held in an optional and filled last.
        recorder.emplace(*Zu::Managers::MainManager::Instance()->EventManager(),
                         std::initializer_list<EventTypes>{EventTypes::LevelFinish, EventTypes::LevelRestart});
    }

    float Width() const { return circle->looneyToonsTransition->sizeDelta().x; }
    float Height() const { return circle->looneyToonsTransition->sizeDelta().y; }

    Engine::Harness harness;
    LooneyToonsScript* circle = nullptr;
    // Declared after the harness so that it is destroyed first, before the world it listens to.
    std::optional<TwirlTests::EventRecorder> recorder;
};

TEST_F(LooneyToonsScriptTest, ClosingShrinksTheCircleToNothingThenRaisesTheChosenEvent) {
    for (bool finishGame : {true, false}) {
        SCOPED_TRACE(finishGame ? "finish" : "restart");
        recorder->Clear();
        // Reopens the circle that the previous pass closed, so both endings start from an open
        // one.
        circle->OpenTheCircle(0.01f);
        harness.RunFor(0.1);
        circle->CloseTheCircle(0.5f, finishGame);
        // 0.3 of 0.5 seconds is part way through; the later 0.25 brings the total to 0.55, just
        // past the end.
        harness.RunFor(0.3);
        EXPECT_GT(Width(), 0.0f);
        EXPECT_LT(Width(), TransitionBuilder::kOpenWidth);
        EXPECT_EQ(Height(), TransitionBuilder::kOpenWidth) << "only the width moves";
        EXPECT_TRUE(recorder->entries().empty());
        harness.RunFor(0.25);
        EXPECT_EQ(Width(), 0.0f);
        EXPECT_EQ(recorder->Count(EventTypes::LevelFinish), finishGame ? 1 : 0);
        EXPECT_EQ(recorder->Count(EventTypes::LevelRestart), finishGame ? 0 : 1);
    }
}

TEST_F(LooneyToonsScriptTest, ItRunsInRealTimeWhileTheGameIsPaused) {
    // With the time scale at 0 scaled time stands still, so the circle can only reach its end
    // width if it runs on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    circle->CloseTheCircle(0.5f, true);
    harness.RunFor(0.6);
    EXPECT_EQ(Width(), 0.0f);
    EXPECT_EQ(recorder->Count(EventTypes::LevelFinish), 1);
    circle->OpenTheCircle(0.5f);
    harness.RunFor(0.6);
    EXPECT_EQ(Width(), TransitionBuilder::kOpenWidth);
    // The scale is set through a static call and not on the fixture, so it is put back for
    // whatever runs next.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(LooneyToonsScriptTest, AClosingStopsARunningOpeningWhereItIsAndClosesFromThere) {
    circle->CloseTheCircle(0.01f, true);
    harness.RunFor(0.1);
    ASSERT_EQ(Width(), 0.0f);
    // The closing above raised LevelFinish, which would spoil the count of zero at the end.
    recorder->Clear();

    circle->OpenTheCircle(1.0f);
    harness.RunFor(0.5);
    const float halfOpen = Width();
    ASSERT_GT(halfOpen, 0.0f);
    ASSERT_LT(halfOpen, TransitionBuilder::kOpenWidth);

    circle->CloseTheCircle(1.0f, false);
    // Read before any step: the closing must start from the current width, not from the fully open
    // one.
    EXPECT_EQ(Width(), halfOpen) << "nothing jumps when the closing starts";
    harness.Step(2);
    EXPECT_LT(Width(), halfOpen) << "closing, not opening";
    harness.RunFor(1.1);
    EXPECT_EQ(Width(), 0.0f);
    // Gives the interrupted one-second opening more than enough time to show itself if it were
    // still running.
    harness.RunFor(1.0);
    EXPECT_EQ(Width(), 0.0f) << "the stopped opening does not come back";
    EXPECT_EQ(recorder->Count(EventTypes::LevelRestart), 1);
    EXPECT_EQ(recorder->Count(EventTypes::LevelFinish), 0);
}

TEST_F(LooneyToonsScriptTest, TheCoverIsDrawnOnlyOutsideTheCircleMask) {
    auto* canvas = circle->gameObject().GetComponent<Engine::UI::Canvas>();
    const Engine::UI::DrawList& list = canvas->BuildDrawList();
    // The circle writes its shape (hidden), the cover tests against it, and
    // the circle takes its shape back out.
    ASSERT_EQ(list.quads().size(), 3u);
    const Engine::UI::StencilState& write = list.quads()[0].stencil;
    const Engine::UI::StencilState& cover = list.quads()[1].stencil;
    const Engine::UI::StencilState& erase = list.quads()[2].stencil;
    EXPECT_EQ(write.op, Engine::UI::StencilState::Op::Increment);
    EXPECT_FALSE(write.colorWrite);
    // The first quad raises the stencil from 0 to 1 inside the circle, so comparing not-equal with
    // 1 rejects those pixels and keeps the ones outside.
    EXPECT_EQ(cover.comp, Engine::CompareFunction::NotEqual);
    EXPECT_EQ(cover.ref, 1);
    EXPECT_TRUE(cover.colorWrite);
    // Takes the 1 inside the circle back to 0, so later drawing does not meet the circle's shape
    // in the stencil.
    EXPECT_EQ(erase.op, Engine::UI::StencilState::Op::Decrement);
    EXPECT_FALSE(erase.colorWrite);
}

TEST(CutoutMaskUITest, DrawsWithACopyOfItsMaterialThatComparesNotEqual) {
    Engine::Harness harness;
    auto* image = Engine::GameObject::Create("Cover")->AddComponent<CutoutMaskUI>();
    const Engine::Material* used = image->materialForRendering();
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->GetInt("_StencilComp"), 6);
    EXPECT_NE(used, image->material().get()) << "a copy";
    EXPECT_FALSE(image->material()->HasInt("_StencilComp")) << "the shared material is left alone";
    EXPECT_EQ(image->materialForRendering(), used) << "made once";

    // A new material must replace the cached copy: name and colour come from the new one, while
    // the comparison is applied again on top.
    auto own = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit, "Own");
    own->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    image->SetMaterial(own);
    const Engine::Material* again = image->materialForRendering();
    EXPECT_EQ(again->name(), "Own");
    EXPECT_EQ(again->color(), own->color());
    EXPECT_EQ(again->GetInt("_StencilComp"), 6);
}

}  // namespace
