/*
 * Lays out boards of several sizes and checks where nodes and rotate buttons stand, their order
 * and which four nodes a button turns. Build sets the sizes and templates and runs
 * BoardLayoutBuilder::GetNode, which fills BoardNodes. Initialize then gathers the active buttons
 * into RotateButtons, so tests that look at buttons call it first. The TEST_P cases run over the
 * size table near the end; the TEST_F cases choose their own sizes and must not call GetParam.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/BoardLayoutBuilder.h"
#include "authoring/BoardLook.h"
#include "authoring/NodeTemplate.h"
#include "authoring/RotateButtonTemplate.h"
#include "board/Board.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

namespace {

using Cell = std::pair<int, int>;

struct Layout {
    int lines;
    int columns;
    float distance;
    std::vector<Cell> buttons;  // the node (i, j) each button stands at, in order
};

class BoardLayout : public ::testing::TestWithParam<Layout> {
protected:
    // The sizes, spacing, background and both templates have to be set before GetNode, which gets
    // nothing but the board to work from.
    Board& Build(int lines, int columns, float distance) {
        board = Engine::GameObject::Create("Board")->AddComponent<Board>();
        background = Engine::GameObject::Create("Background");
        board->BoardBGCanvas = background;
        board->LineMaxCount = lines;
        board->ColumnMaxCount = columns;
        board->NodeDistance = distance;
        board->NodeGameObject = NodeTemplate::Build(look.node);
        board->RotateButtonGameObject = RotateButtonTemplate::Build(look.rotateButton);
        BoardLayoutBuilder::GetNode(*board);
        return *board;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Engine::Harness harness;
    BoardLook look;
    Board* board = nullptr;
    Engine::GameObject* background = nullptr;
};

void ExpectAt(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_P(BoardLayout, NodesStandRowByRowAlongXAndZAndAreReadBackInPlace) {
    const Layout& layout = GetParam();
    Board& b = Build(layout.lines, layout.columns, layout.distance);
    const float d = layout.distance;
    // Nodes and buttons are all direct children of the board: 4 x 4 with five buttons gives 16 + 5
    // = 21.
    ASSERT_EQ(b.transform().childCount(),
              static_cast<std::size_t>(layout.lines * layout.columns) + layout.buttons.size());
    // Emptied so that the lookups below prove Initialize rebuilds the grid from the children, not
    // that the builder's own list survived.
    b.BoardNodes.clear();
    b.Initialize();
    for (int i = 0; i < layout.lines; ++i) {
        for (int j = 0; j < layout.columns; ++j) {
            const Node* node = b.BoardNodes[i][j];
            ASSERT_NE(node, nullptr);
            // Nodes come first among the children, row by row: with 4 columns, node (2, 1) is
            // child 2 * 4 + 1 = 9.
            EXPECT_EQ(&node->transform(), &b.transform().GetChild(static_cast<std::size_t>(i * layout.columns + j)));
            EXPECT_EQ(node->XIndex, i);
            EXPECT_EQ(node->YIndex, j);
            EXPECT_TRUE(node->EmptyNode);
            // The offset is half of count times spacing, so the grid is not centred on its nodes:
            // 4 columns at 2.55 run from x = -5.1 to x = 2.55.
            ExpectAt(node->transform().position(),
                     glm::vec3(d * j - d * layout.columns * 0.5f, 0.0f, d * i - d * layout.lines * 0.5f));
        }
    }
    EXPECT_FLOAT_EQ(background->transform().localScale().x, layout.columns * 0.0973f);
}

TEST_P(BoardLayout, ButtonsFormACheckerboardEachHoldingItsFourNodesInTurningOrder) {
    const Layout& layout = GetParam();
    Board& b = Build(layout.lines, layout.columns, layout.distance);
    b.Initialize();
    ASSERT_EQ(b.RotateButtons.size(), layout.buttons.size());
    for (std::size_t k = 0; k < layout.buttons.size(); ++k) {
        const auto [i, j] = layout.buttons[k];
        const RotateButton* button = b.RotateButtons[k];
        // The four corners are listed going round the square, not row by row. Vector equality
        // compares the order too, so the same nodes in another order would fail.
        const std::vector<Node*> expected = {b.BoardNodes[i][j], b.BoardNodes[i][j + 1], b.BoardNodes[i + 1][j + 1],
                                             b.BoardNodes[i + 1][j]};
        EXPECT_EQ(button->Nodes, expected) << "button " << k;
        const float half = layout.distance * 0.5f;
        ExpectAt(button->transform().position(), b.BoardNodes[i][j]->transform().position() + glm::vec3(half, 0, half));
        EXPECT_TRUE(button->gameObject().CompareTag("RotateButton"));
    }
}

// Buttons stand where i + j is even and both i + 1 and j + 1 are still on the board. A single line
// or column has no square of four nodes, hence no buttons.
INSTANTIATE_TEST_SUITE_P(
    Sizes, BoardLayout,
    ::testing::Values(Layout{4, 4, 2.55f, {{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}}},
                      Layout{5, 5, 2.55f, {{0, 0}, {0, 2}, {1, 1}, {1, 3}, {2, 0}, {2, 2}, {3, 1}, {3, 3}}},
                      Layout{1, 5, 2.0f, {}}, Layout{5, 1, 2.0f, {}},
                      // Odd columns: even rows stop at column C - 2 = 3.
                      Layout{3, 5, 1.5f, {{0, 0}, {0, 2}, {1, 1}, {1, 3}}},
                      Layout{4, 3, 2.55f, {{0, 0}, {1, 1}, {2, 0}}}));

TEST_F(BoardLayout, TheFourByFourExampleStandsWhereItIsDrawn) {
    Board& b = Build(4, 4, 2.55f);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            ExpectAt(b.BoardNodes[i][j]->transform().position(), glm::vec3(2.55f * j - 5.1f, 0.0f, 2.55f * i - 5.1f));
    ExpectAt(b.BoardNodes[0][0]->transform().position(), glm::vec3(-5.1f, 0.0f, -5.1f));
    b.Initialize();
    // Button 2 belongs to node (1, 1), which stands at 2.55 - 5.1 = -2.55; half a spacing further
    // is -1.275.
    ExpectAt(b.RotateButtons[2]->transform().position(), glm::vec3(-1.275f, 0.0f, -1.275f));
}

TEST_F(BoardLayout, OrientationsAlternateLikeAChessboard) {
    Board& b = Build(4, 5, 2.55f);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j) {
            const Node& node = *b.BoardNodes[i][j];
            const glm::vec3 expected = (i + j) % 2 == 1 ? glm::vec3(0.0f) : glm::vec3(0.0f, -90.0f, 0.0f);
            ExpectAt(node.MeshEulerInfo, expected);
            ASSERT_NE(node.MeshInfo, nullptr);
            const glm::quat shown = node.MeshInfo->localRotation();
            // A quaternion and its negative describe the same rotation, so the absolute dot
            // product is compared with 1.
            EXPECT_NEAR(std::abs(glm::dot(shown, Engine::Transform::FromEuler(expected))), 1.0f, 1e-5f);
        }
    }
    ExpectAt(b.BoardNodes[0][0]->MeshEulerInfo, glm::vec3(0, -90, 0));
    ExpectAt(b.BoardNodes[0][1]->MeshEulerInfo, glm::vec3(0, 0, 0));
    ExpectAt(b.BoardNodes[1][0]->MeshEulerInfo, glm::vec3(0, 0, 0));
}

TEST_F(BoardLayout, LayingOutAgainReplacesTheOldChildren) {
    Board& b = Build(4, 4, 2.55f);
    b.LineMaxCount = 2;
    b.ColumnMaxCount = 3;
    BoardLayoutBuilder::GetNode(b);
    // A 2 x 3 board has six nodes and room for one button, at (0, 0). Children left from the 4 x 4
    // layout would raise the count.
    EXPECT_EQ(b.transform().childCount(), 6u + 1u);
    b.Initialize();
    EXPECT_EQ(b.RotateButtons.size(), 1u);
}

TEST_F(BoardLayout, InitializeSkipsButtonsThatAreInactive) {
    Board& b = Build(4, 4, 2.55f);
    b.Initialize();
    RotateButton* hidden = b.RotateButtons[1];
    hidden->gameObject().SetActive(false);
    b.Initialize();
    // Four of the five buttons remain. The second Initialize must also start a new list, since
    // appending would give nine.
    ASSERT_EQ(b.RotateButtons.size(), 4u);
    for (const RotateButton* button : b.RotateButtons) EXPECT_NE(button, hidden);
}

}  // namespace
