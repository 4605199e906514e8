/*
 * Rebuilds a board's children: the old ones are destroyed, a full grid of nodes is made, and a
 * rotate button is added at each place RotateButtonPlaces gives. Buttons come last because they
 * take their position and their four nodes from BoardNodes. cells may be empty, which means no
 * holes; otherwise it needs a value for every row and column.
 */
#include "authoring/BoardLayoutBuilder.h"

#include <vector>

#include "board/Board.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace {

// The background's scale per column.
constexpr float kBackgroundScalePerColumn = 0.0973f;
constexpr glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void BoardLayoutBuilder::GetNode(Board& board, const RotateButtonPlaces::Cells& cells) {
    if (board.BoardBGCanvas)
        board.BoardBGCanvas->transform().SetLocalScale(glm::vec3(board.ColumnMaxCount * kBackgroundScalePerColumn));
    // Held in a separate list, since destroying a child at once can change the board's own list
    // during the loop.
    const std::vector<Engine::Transform*> old = board.transform().children();
    for (Engine::Transform* child : old) Engine::DestroyImmediate(&child->gameObject());
    CreateNodes(board, cells);
    for (const auto& [row, column] : RotateButtonPlaces::Of(board.LineMaxCount, board.ColumnMaxCount, cells))
        CreateRotateButton(board, row, column);
}

void BoardLayoutBuilder::CreateNodes(Board& board, const RotateButtonPlaces::Cells& cells) {
    const float d = board.NodeDistance;
    const int lines = board.LineMaxCount;
    const int columns = board.ColumnMaxCount;
    board.BoardNodes.assign(lines, std::vector<Node*>(columns, nullptr));
    for (int i = 0; i < lines; ++i) {
        for (int j = 0; j < columns; ++j) {
            // Columns run along x and rows along z. With d 1 and 4 columns, x goes from -2 to 1,
            // so the middle is at -d/2, not 0.
            const glm::vec3 position(d * j - d * columns * 0.5f, 0.0f, d * i - d * lines * 0.5f);
            Engine::GameObject* object =
                Engine::Instantiate(board.NodeGameObject, position, kNoRotation, &board.transform());
            Node* node = object->GetComponent<Node>();
            node->CreateNode(i, j);
            board.BoardNodes[i][j] = node;
            // A hole keeps its node, only inactive, so BoardNodes has an entry at every index.
            if (!cells.empty() && cells[i][j] == CandyObjectType::NoNode) {
                node->Hole = true;
                object->SetActive(false);
            }
        }
    }
}

void BoardLayoutBuilder::CreateRotateButton(Board& board, int row, int column) {
    const float half = board.NodeDistance * 0.5f;
    const auto& nodes = board.BoardNodes;
    // The middle of the four nodes; row + 1 and column + 1 must exist.
    const glm::vec3 position = nodes[row][column]->transform().position() + glm::vec3(half, 0.0f, half);
    Engine::GameObject* object =
        Engine::Instantiate(board.RotateButtonGameObject, position, kNoRotation, &board.transform());
    auto* button = object->GetComponent<RotateButton>();
    // Added going round the square, so nodes next to each other in this order are also neighbours
    // on the board.
    button->AddNode(nodes[row][column]);
    button->AddNode(nodes[row][column + 1]);
    button->AddNode(nodes[row + 1][column + 1]);
    button->AddNode(nodes[row + 1][column]);
}
