#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

// One move: a single tap that reaches the board loses the level. The
// buttons of a 12 x 12 board lie under every part of the interface.
constexpr const char* kOneMoveLevel = R"({
  "LineMaxCount": 12, "ColumnMaxCount": 12, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 1, "ColorCount": 4, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 40 } ]
})";

std::vector<std::vector<CandyObjectType>> Candies(const Board& board) {
    std::vector<std::vector<CandyObjectType>> rows;
    for (const auto& line : board.BoardNodes) {
        rows.emplace_back();
        for (const Node* node : line) rows.back().push_back(node->GetCandyObjectType());
    }
    return rows;
}

bool UnderOrIs(Engine::GameObject* hit, Engine::GameObject& element) {
    return hit && (hit == &element || hit->transform().IsChildOf(element.transform()));
}

// A pixel inside the named element, on which the element is the topmost
// interface hit, and which lies on an open rotate button's collider, so
// that a tap there would turn the button if the press fell through.
std::optional<glm::vec2> PixelOverOpenButton(const Board& board, const std::string& name) {
    Engine::GameObject* element = Engine::FindGameObject(name);
    if (!element || !element->activeInHierarchy()) return std::nullopt;
    Engine::UI::Canvas::ForceUpdateCanvases();
    glm::vec3 corners[4];
    element->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(corners);
    const glm::vec2 low = glm::vec2(corners[0]) + 2.0f;
    const glm::vec2 high = glm::vec2(corners[2]) - 2.0f;
    const Engine::Camera* camera = Engine::Camera::main();
    for (const RotateButton* button : board.RotateButtons) {
        if (!button->ButtonActive()) continue;
        const glm::vec3 at = button->transform().position();
        const glm::vec2 centre(camera->WorldToScreenPoint(at));
        const float radius = glm::distance(centre, glm::vec2(camera->WorldToScreenPoint(at + glm::vec3(0.7f, 0, 0))));
        const glm::vec2 pixel = glm::clamp(centre, low, high);
        if (glm::distance(pixel, centre) > radius * 0.9f) continue;
        if (UnderOrIs(Engine::UI::UiRaycaster::Instance().RaycastPointer(pixel), *element)) return pixel;
    }
    return std::nullopt;
}

class InterfaceTakesTapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.WriteLevel("Level1", kOneMoveLevel);
        game.emplace(assets.Path());
        ASSERT_TRUE(game->RunUntilEvent("LevelLoaded"));
        game->RunFor(1.2);
        ASSERT_TRUE(game->PlayFromMainMenu());
        ASSERT_TRUE(game->RunUntilEvent("LevelStart", 1, 10.0));
        game->RunFor(1.2);  // the buttons are open, the goal card still shows
        ASSERT_NE(game->CurrentBoard(), nullptr);
    }

    // Taps the element where it lies over an open button; the board must not
    // hear it.
    void TapOverButtonLeavesTheBoard(const std::string& name) {
        SCOPED_TRACE(name);
        const Board& board = *game->CurrentBoard();
        const auto before = Candies(board);
        const std::optional<glm::vec2> pixel = PixelOverOpenButton(board, name);
        ASSERT_TRUE(pixel) << "no open button under " << name;
        game->harness().world().input().QueuePointerDown(*pixel);
        game->harness().world().input().QueuePointerUp(*pixel);
        game->RunFor(0.6);
        EXPECT_TRUE(game->Events("PlayerMove").empty());
        EXPECT_TRUE(game->Events("LevelFail").empty());
        EXPECT_EQ(Candies(board), before);
    }

    AssetsCopy assets;
    std::optional<GameRig> game;
};

TEST_F(InterfaceTakesTapsTest, ATapOnTheGoalCardClosesItEarlyAndSpendsNoMove) {
    TapOverButtonLeavesTheBoard("FirstGoalInfo");
    ASSERT_EQ(game->Events("GameFirstGoalPanelClose").size(), 1u) << "closed by the tap, before its 3 s";
    EXPECT_EQ(game->Events("GamePanelsOpen").size(), 1u);
    game->RunFor(2.0);  // past the goal card's own time
    EXPECT_EQ(game->Events("GamePanelsOpen").size(), 1u) << "the HUD opens once";
    // The card is gone: the same kind of tap now turns a button and, with one move, loses.
    ASSERT_TRUE(game->TapRotateButton(0));
    game->Step(2);
    EXPECT_EQ(game->Events("PlayerMove").size(), 1u);
}

TEST_F(InterfaceTakesTapsTest, TapsOnTheSettingsOverlayAndItsSwitchesSpendNoMove) {
    game->RunFor(2.0);  // the goal card is gone
    ASSERT_TRUE(game->Click("SettingsButton"));
    game->RunFor(0.6);
    for (const char* element :
         {"SettingsPanel", "SettingsCard", "SoundToggle", "MusicToggle", "VibrationToggle", "HintsToggle"})
        TapOverButtonLeavesTheBoard(element);
}

}  // namespace
