#include <cmath>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "engine/core/World.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/core/GameObject.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

glm::vec2 ScreenOf(const RotateButton& button) {
    return glm::vec2(Engine::Camera::main()->WorldToScreenPoint(button.transform().position()));
}

// The open button whose centre shows nearest to pixel.
RotateButton* NearestOpen(const Board& board, const glm::vec2& pixel) {
    RotateButton* nearest = nullptr;
    float best = 1e9f;
    for (RotateButton* button : board.RotateButtons) {
        const float d = glm::distance(ScreenOf(*button), pixel);
        if (button->ButtonActive() && d < best) {
            best = d;
            nearest = button;
        }
    }
    return nearest;
}

struct Reach {
    int size;
    float distance;
};

// On a phone-sized 540 x 960 screen, taps 16, 25 and 40 px from a button's
// centre (well beyond its own small sphere on the larger boards) turn the
// open button nearest to the tap, on boards from 4 x 4 to 12 x 12. Each tap
// is the first of a fresh level, so no bomb or rocket lies under it.
class TapReachTest : public ::testing::TestWithParam<Reach> {
protected:
    void SetUp() override { Engine::Screen::SetResolution(540, 960); }
    void TearDown() override {
        Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    }
};

TEST_P(TapReachTest, ATapNearAButtonTurnsTheNearestOpenOne) {
    const Reach reach = GetParam();
    AssetsCopy assets;
    assets.WriteLevel("Level1", fmt::format(R"({{
  "LineMaxCount": {0}, "ColumnMaxCount": {0}, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 50, "ColorCount": 4, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ {{ "TargetCandyObjectType": "RedCandy", "TargetCount": 200 }} ]
}})",
                                            reach.size));
    GameRig game(assets.Path());
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    game.RunFor(3.5);  // the goal card has gone
    const Board& board = *game.CurrentBoard();
    const RotateButton* aimed = NearestOpen(board, {270.0f, 480.0f});
    ASSERT_NE(aimed, nullptr);
    const glm::vec2 direction(std::cos(glm::radians(20.0f)), std::sin(glm::radians(20.0f)));
    const glm::vec2 pixel = ScreenOf(*aimed) + direction * reach.distance;
    RotateButton* expected = NearestOpen(board, pixel);
    ASSERT_NE(expected, nullptr);
    const BaseCandyObject* first = expected->Nodes[0]->GetCandyObject();
    game.harness().world().input().QueuePointerDown(pixel);
    game.harness().world().input().QueuePointerUp(pixel);
    game.Step();
    EXPECT_EQ(game.Events("PlayerMove").size(), 1u);
    EXPECT_EQ(expected->Nodes[1]->GetCandyObject(), first) << "another button turned";
}

INSTANTIATE_TEST_SUITE_P(Boards, TapReachTest,
                         testing::Values(Reach{4, 16}, Reach{4, 25}, Reach{4, 40}, Reach{8, 16}, Reach{8, 25},
                                         Reach{8, 40}, Reach{12, 16}, Reach{12, 25}, Reach{12, 40}),
                         [](const testing::TestParamInfo<Reach>& info) {
                             return fmt::format("{0}x{0}_{1}px", info.param.size, static_cast<int>(info.param.distance));
                         });

}  // namespace
