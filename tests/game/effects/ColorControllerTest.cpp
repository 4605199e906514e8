/*
 * Checks the controller that fades a gradient background through a shuffled palette and hands out
 * block colours from the same cycle, plus the palette's alpha repair. The fixture picks a random
 * seed, Make builds a controller on a shared palette and material, and the tests then read colours
 * back from the material as frames pass. The random generator is global, so the seed must be set
 * before Make for the order of the entries to be known.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/time/Random.h"
#include "tests/support/Harness.h"
#include "ui/effects/ColorController.h"
#include "ui/effects/ColorPalette.h"

namespace {

using Engine::Material;

// Three entries told apart by every colour.
const ColorBP kA{{1, 0, 0, 1}, {0.9f, 0.1f, 0.1f, 1}, {0.6f, 0.0f, 0.0f, 1}};
// The three colours of an entry are the block, top and bottom colour, in that order.
const ColorBP kB{{0, 1, 0, 1}, {0.1f, 0.9f, 0.1f, 1}, {0.0f, 0.6f, 0.0f, 1}};
const ColorBP kC{{0, 0, 1, 1}, {0.1f, 0.1f, 0.9f, 1}, {0.0f, 0.0f, 0.6f, 1}};

// Measured over all four channels, so a difference in alpha counts as well.
float Distance(const glm::vec4& a, const glm::vec4& b) { return glm::length(a - b); }

// A background material driven by a controller over the palette A, B, C.
// The seed is picked so that the shuffle gives B, C, A: of the two cycles a
// three-entry shuffle can give, that is the one whose first draw (from 0
// and 1) is 0.
class ColorControllerTest : public ::testing::Test {
protected:
    ColorControllerTest() {
        palette->colors = {kA, kB, kC};
        SeedForShuffleBCA();
    }

    void SeedForShuffleBCA() {
        for (std::uint64_t seed = 1;; ++seed) {
            Engine::Random::InitState(seed);
            if (Engine::Random::Range(0, 2) == 0) {
                // The trial draw has moved the generator on, so the seed is set again to let the
                // shuffle see that same 0 as its first draw.
                Engine::Random::InitState(seed);
                return;
            }
        }
    }

    // The fields are filled in before EndConstruction, so the controller has its palette, material
    // and speeds when construction ends. The fixture's pointer moves to the new controller on each
    // call.
    ColorController& Make(float speed, float delta = 0.05f) {
        harness.world().BeginConstruction();
        controller = Engine::GameObject::Create("Background")->AddComponent<ColorController>();
        controller->colorPalette = palette;
        controller->backgroundMat = material;
        controller->bgTransitionSpeed = speed;
        controller->delta = delta;
        harness.world().EndConstruction();
        return *controller;
    }

    glm::vec4 Bottom() const { return material->GetColor(Material::kBottomColor); }
    glm::vec4 Top() const { return material->GetColor(Material::kTopColor); }

    // The entry whose bottom colour the background has reached, or -1.
    int Reached() const {
        // Both colours must match an entry. The entries lie far more than 1e-4 apart, so at most
        // one can, and a background between two entries gives -1.
        const ColorBP* entries[] = {&kA, &kB, &kC};
        for (int i = 0; i < 3; ++i)
            if (Distance(Bottom(), entries[i]->BottomColor) < 1e-4f && Distance(Top(), entries[i]->TopColor) < 1e-4f)
                return i;
        return -1;
    }

    Engine::Harness harness;
    std::shared_ptr<ColorPalette> palette = std::make_shared<ColorPalette>();
    std::shared_ptr<Material> material = std::make_shared<Material>(Engine::ShaderKind::Gradient);
    ColorController* controller = nullptr;
};

TEST_F(ColorControllerTest, TheShuffleMovesEveryEntryAndLeavesTheAssetAsItWas) {
    Make(1.0f);
    const std::vector<ColorBP>& shuffled = controller->Colors();
    ASSERT_EQ(shuffled.size(), 3u);
    EXPECT_EQ(shuffled[0].TopColor, kB.TopColor);
    EXPECT_EQ(shuffled[1].TopColor, kC.TopColor);
    EXPECT_EQ(shuffled[2].TopColor, kA.TopColor);
    // The palette is shared, so the shuffle has to work on the controller's own list and leave
    // this order alone.
    EXPECT_EQ(palette->colors[0].TopColor, kA.TopColor);
    EXPECT_EQ(palette->colors[1].TopColor, kB.TopColor);
}

TEST_F(ColorControllerTest, ShufflingAnyPaletteIsACycleThatMovesEveryEntry) {
    palette->colors.clear();
    // Each block colour carries its original index in x, so a shuffled entry tells where it came
    // from.
    for (int i = 0; i < 7; ++i) palette->colors.push_back({glm::vec4(static_cast<float>(i)), {}, {}});
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Replaces the fixture's seed, so that the shuffle is tried with twenty different starting
        // points.
        Engine::Random::InitState(seed);
        Make(1.0f);
        const std::vector<ColorBP>& shuffled = controller->Colors();
        for (std::size_t i = 0; i < shuffled.size(); ++i)
            EXPECT_NE(shuffled[i].blockColor.x, static_cast<float>(i)) << "seed " << seed << " entry " << i;
    }
}

TEST_F(ColorControllerTest, TheBackgroundStartsOnTheFirstShuffledEntryAndVisitsBThenCThenAThenB) {
    // Half the way each frame: arrivals come within a few dozen frames.
    Make(30.0f);
    harness.Step();
    // At 60 frames a second, 30 / 60 = 0.5 of the way. The bottom colour goes from (0, 0.6, 0) to
    // (0, 0.3, 0.3).
    const glm::vec4 firstBottom = (kB.BottomColor + kC.BottomColor) * 0.5f;
    EXPECT_LT(Distance(Bottom(), firstBottom), 1e-5f) << "from B, half way to C";

    std::vector<int> visits;
    for (int frame = 0; frame < 400 && visits.size() < 4; ++frame) {
        harness.Step();
        const int reached = Reached();
        // The background can sit within the tolerance for several frames, so a visit is noted only
        // when the entry changes. B isn't listed first because the step above has already left it.
        if (reached >= 0 && (visits.empty() || visits.back() != reached)) visits.push_back(reached);
    }
    EXPECT_EQ(visits, (std::vector<int>{2, 0, 1, 2})) << "C, A, B, C after starting on B";
}

TEST_F(ColorControllerTest, EveryFiveSecondsTheTargetMovesOnEvenBeforeTheBackgroundArrives) {
    // So slow that it never arrives: only the timer moves the target. After
    // the start the first step aims at C again, the second at A.
    Make(0.05f);
    // Stops just short of the second timer step at 10 s, so the background is still heading for C.
    harness.RunFor(9.9);
    const float towardsA = Distance(Bottom(), kA.BottomColor);
    EXPECT_LT(Distance(Bottom(), kC.BottomColor), Distance(kB.BottomColor, kC.BottomColor)) << "heading for C";
    // Ends at 12.9 s, which gives the background 2.9 s of moving towards A.
    harness.RunFor(3.0);
    EXPECT_LT(Distance(Bottom(), kA.BottomColor), towardsA - 0.005f) << "now heading for A";
}

TEST_F(ColorControllerTest, ReadingTheBlockColourWalksItAlongTheCycleByDelta) {
    Make(1.0f, 0.5f);
    // Each read also advances the walk, so the number and order of calls matter. A braced list is
    // evaluated from left to right, so reads[0] is the first call.
    const glm::vec4 reads[] = {controller->BlockColor(), controller->BlockColor(), controller->BlockColor(),
                               controller->BlockColor()};
    EXPECT_EQ(reads[0], kB.blockColor);
    // With a delta of 0.5 the reads fall at 0, 0.5 and 1 between B and C. The fourth starts again
    // at 0 between C and A, which gives C once more.
    EXPECT_EQ(reads[1], (kB.blockColor + kC.blockColor) * 0.5f);
    EXPECT_EQ(reads[2], kC.blockColor);
    EXPECT_EQ(reads[3], kC.blockColor) << "past 1 it starts over from the next entry";
}

TEST(ColorPaletteTest, FixColorAlphaMakesEveryColourOpaque) {
    ColorPalette palette;
    palette.colors = {{{1, 0, 0, 0.2f}, {0, 1, 0, 0.0f}, {0, 0, 1, 0.5f}}, {{}, {0.3f, 0.3f, 0.3f, 0.7f}, {}}};
    palette.FixColorAlpha();
    for (const ColorBP& entry : palette.colors) {
        EXPECT_EQ(entry.blockColor.a, 1.0f);
        EXPECT_EQ(entry.TopColor.a, 1.0f);
        EXPECT_EQ(entry.BottomColor.a, 1.0f);
    }
    // Only alpha is changed; the other three channels stay as they were.
    EXPECT_EQ(palette.colors[1].TopColor, glm::vec4(0.3f, 0.3f, 0.3f, 1.0f));
}

}  // namespace
