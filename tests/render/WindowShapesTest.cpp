/*
 * Runs one test per pairing of window size and board size and looks at the drawn result once the
 * level is open. Around each board corner the full frame is compared with the bare scene, which
 * shows whether a panel covers it, and the bare scene with the background, which shows whether the
 * board is there. The panel rectangles are then checked pair by pair.
 */
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "authoring/GameContent.h"
#include "board/Board.h"
#include "board/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/render/GameScreenFixture.h"
#include "tests/render/RenderFixture.h"

namespace TwirlTests {
namespace {

struct Shape {
    int width;
    int height;
    int lines;
    int columns;
};

// Serves both as part of the capture's name and as the test's name suffix, where GoogleTest takes
// only letters, digits and underscores, as in 540x960_board8x8.
std::string NameOf(const Shape& s) { return fmt::format("{}x{}_board{}x{}", s.width, s.height, s.lines, s.columns); }

std::string LevelOf(const Shape& s) {
    // Doubled braces are fmt's escape for one literal brace.
    return fmt::format(R"({{
  "LineMaxCount": {}, "ColumnMaxCount": {}, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 20, "ColorCount": 4, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ {{ "TargetCandyObjectType": "RedCandy", "TargetCount": 30 }},
                 {{ "TargetCandyObjectType": "BlueCandy", "TargetCount": 30 }} ]
}})",
                       s.lines, s.columns);
}

// Screen pixels of the board's four outer tile corners, each moved a little
// towards the board's centre (tiles have rounded corners).
std::vector<glm::vec2> InnerCorners(const Board& board, float tileSize) {
    // The first and last node lie diagonally opposite, and taking their minimum and maximum gives
    // the same result whichever way rows and columns run. With a tile size of 1 each corner lies
    // 0.5 - 0.2 = 0.3 out from its node's centre on both axes.
    const glm::vec3 first = board.BoardNodes.front().front()->transform().position();
    const glm::vec3 last = board.BoardNodes.back().back()->transform().position();
    const glm::vec3 low = glm::min(first, last), high = glm::max(first, last);
    const float half = tileSize * 0.5f, inset = tileSize * 0.2f;
    const float x0 = low.x - half + inset, x1 = high.x + half - inset;
    const float z0 = low.z - half + inset, z1 = high.z + half - inset;
    std::vector<glm::vec2> pixels;
    for (const glm::vec3 corner : {glm::vec3(x0, 0, z0), glm::vec3(x1, 0, z0), glm::vec3(x1, 0, z1), glm::vec3(x0, 0, z1)})
        pixels.emplace_back(Engine::Camera::main()->WorldToScreenPoint(corner));
    return pixels;
}

// Allows each channel, alpha included, to differ by just under 0.02, about 5 steps of 255.
bool Same(const glm::vec4& a, const glm::vec4& b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.02f))); }

class WindowShapesTest : public GameScreenFixture, public testing::WithParamInterface<Shape> {
protected:
    glm::ivec2 ScreenSize() const override { return {GetParam().width, GetParam().height}; }

    // The same frame without the interface.
    Engine::Image CaptureSceneOnly() {
        Engine::Renderer scene;
        target_->Bind();
        scene.RenderMain(Engine::Screen::width(), Engine::Screen::height());
        return target_->ReadPixels();
    }
};

// Once the goal card has gone and the player must tap the board, its four
// corners show on the screen and no interface pixel is drawn over them; the
// HUD's panels are on the screen and clear of each other.
TEST_P(WindowShapesTest, TheWholeBoardShowsUncovered) {
    const Shape shape = GetParam();
    Boot(AssetsWithFirstLevel(LevelOf(shape)));
    ReachLevelStart();
    game().RunFor(3.5);
    // The test runs no game time between the two captures; movement in between would count as
    // interface pixels.
    const Engine::Image full = Capture("window_" + NameOf(shape));
    const Engine::Image scene = CaptureSceneOnly();

    const Board& board = *game().CurrentBoard();
    for (const glm::vec2& corner : InnerCorners(board, game().content().boardLook.node.tileSize)) {
        SCOPED_TRACE(testing::Message() << "corner at " << corner.x << ", " << corner.y);
        // The margin keeps the 5 by 5 block below inside the image: in a window 540 wide x is at
        // most 537, and 537 + 2 is the last column, 539.
        ASSERT_GE(corner.x, 2.0f);
        ASSERT_GE(corner.y, 2.0f);
        ASSERT_LE(corner.x, shape.width - 3.0f);
        ASSERT_LE(corner.y, shape.height - 3.0f);
        const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
        // This board is a pixel count and hides the Board of the same name for the rest of the
        // loop body.
        int covered = 0, board = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                covered += Same(full.At(x + dx, y + dy), scene.At(x + dx, y + dy)) ? 0 : 1;
                board += Same(scene.At(x + dx, y + dy), BackgroundAt(y + dy)) ? 0 : 1;
            }
        EXPECT_EQ(covered, 0) << "interface pixels over the board's corner";
        EXPECT_EQ(board, 25) << "the board is not drawn at its corner";
    }

    const char* panels[] = {"UpInfoPanel", "DownInfoPanel", "CurrencyParent", "SettingsButton"};
    std::vector<PixelRect> rects;
    for (const char* name : panels) {
        const std::optional<PixelRect> rect = ScreenRect(name);
        ASSERT_TRUE(rect) << name << " is not shown";
        rects.push_back(*rect);
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const PixelRect& a = rects[i];
            const PixelRect& b = rects[j];
            // Rectangles that only share an edge count as apart.
            const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            EXPECT_TRUE(apart) << panels[i] << " overlaps " << panels[j];
        }
}

// Besides the 8 by 8 boards, the last two set a 5 by 12 board in a tall window and a 12 by 5 one
// in a wide window.
INSTANTIATE_TEST_SUITE_P(Windows, WindowShapesTest,
                         testing::Values(Shape{540, 960, 8, 8}, Shape{390, 844, 8, 8}, Shape{800, 600, 8, 8},
                                         Shape{1280, 720, 8, 8}, Shape{1920, 1080, 8, 8}, Shape{2560, 1080, 8, 8},
                                         Shape{360, 840, 5, 12}, Shape{2520, 1080, 12, 5}),
                         [](const testing::TestParamInfo<Shape>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace TwirlTests
