#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/BackgroundBuilder.h"
#include "authoring/BackgroundPalette.h"
#include "authoring/DataAssetLoader.h"
#include "authoring/TransitionBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentFile.h"
#include "tests/render/RenderFixture.h"
#include "ui/effects/ColorController.h"
#include "ui/effects/LooneyToonsScript.h"

namespace Engine {
namespace {

constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// A lit ball over a gradient sky on a 9:16 frame, with the game's circle
// transition over it.
class TransitionRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        CanvasPass::Install(*renderer_);
        AddSkyAndBall();
        world_.BeginConstruction();
        circle_ = TransitionBuilder::Build(*GameObject::Create("Scene"));
        world_.EndConstruction();
    }

    Image DrawWithWidth(float width) {
        circle_->looneyToonsTransition->SetSizeDelta(glm::vec2(width));
        return Draw();
    }

    LooneyToonsScript* circle_ = nullptr;
};

TEST_F(TransitionRenderTest, TheSceneShowsOnlyThroughTheCircle) {
    circle_->looneyToonsTransition->SetSizeDelta(glm::vec2(0.0f));
    const Image closed = Draw();
    Save("transition_closed", closed);
    const Image half = DrawWithWidth(1000.0f);  // 250 pixels across on this frame
    Save("transition_half", half);
    const Image open = DrawWithWidth(TransitionBuilder::kOpenWidth);
    Save("transition_open", open);

    const int cx = width_ / 2, cy = height_ / 2;
    EXPECT_LT(ColorDistance(closed.At(cx, cy), kBlack), 0.01f) << "closed: all covered";
    EXPECT_LT(ColorDistance(closed.At(5, 5), kBlack), 0.01f);

    EXPECT_LT(ColorDistance(half.At(cx, cy), open.At(cx, cy)), 0.02f) << "inside the circle: the scene";
    EXPECT_LT(ColorDistance(half.At(cx, cy + 110), open.At(cx, cy + 110)), 0.02f) << "sky inside the circle";
    EXPECT_LT(ColorDistance(half.At(cx, cy + 135), kBlack), 0.01f) << "outside: covered";
    EXPECT_LT(ColorDistance(half.At(cx + 100, cy + 100), kBlack), 0.01f);
    EXPECT_LT(ColorDistance(half.At(5, height_ - 5), kBlack), 0.01f);

    EXPECT_GT(ColorDistance(open.At(5, 5), kBlack), 0.2f) << "open: the corners show the sky";
    EXPECT_GT(ColorDistance(open.At(width_ - 5, height_ - 5), kBlack), 0.2f);
}

// The game's palette driving a gradient background, drawn as time passes.
class BackgroundRenderTest : public RenderFixture {};

TEST_F(BackgroundRenderTest, TheBackgroundDriftsThroughThePalette) {
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Load(DataAssetLoader::kPalette);
    const BackgroundPalette palette = DataAssetLoader::ReadPalette(file.Root());
    AddCamera({0, 0, -5});
    world_.BeginConstruction();
    auto* background = GameObject::Create("Background")->AddComponent<GradientBackground>();
    ColorController* controller = BackgroundBuilder::AddColorCycle(*background, palette);
    world_.EndConstruction();

    // The background eases onto an entry (about half way in 1 s, 98 % in 5 s
    // at the game's speed) and the 5 s step aims it at the next: the step
    // at 5 s repeats the first target, the one at 10 s moves on.
    const std::vector<ColorBP>& entries = controller->Colors();
    const struct {
        int frames;  // since the previous shot
        const char* name;
        int entry;   // the entry it shows, or -1 on the way
    } shots[] = {{1, "background_drift_0s", 0}, {60, "background_drift_1s", -1},
                 {533, "background_drift_10s", 1}, {300, "background_drift_15s", 2}};
    for (const auto& shot : shots) {
        for (int frame = 0; frame < shot.frames; ++frame) world_.Frame(1.0f / 60.0f);
        const Image image = Draw();
        Save(shot.name, image);
        const glm::vec4 top = image.At(width_ / 2, height_ - 1);
        const glm::vec4 bottom = image.At(width_ / 2, 0);
        SCOPED_TRACE(shot.name);
        if (shot.entry < 0) {
            EXPECT_GT(ColorDistance(top, entries[0].TopColor), 0.05f);
            EXPECT_GT(ColorDistance(top, entries[1].TopColor), 0.02f);
            continue;
        }
        EXPECT_LT(ColorDistance(top, entries[static_cast<std::size_t>(shot.entry)].TopColor), 0.04f);
        EXPECT_LT(ColorDistance(bottom, entries[static_cast<std::size_t>(shot.entry)].BottomColor), 0.04f);
    }
}

}  // namespace
}  // namespace Engine
