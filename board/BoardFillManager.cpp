/*
 * Puts candies on nodes. Each way of creating one ends in Fill, which takes an object from the
 * pool and hands it to the node through its candy component. The refill runs on CheckAndFillBoard,
 * closes up one column at a time and then raises two events that keep the board's cycle going.
 * fillActive gates only that refill: direct requests for a candy still work once it is false.
 */
#include "board/BoardFillManager.h"

#include <algorithm>

#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "board/LevelData.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/pool/PoolingManager.h"

namespace {

using Zu::Managers::Events::EventTypes;

constexpr int kMaxColors = 7;
constexpr int kFirstColor = static_cast<int>(CandyObjectType::RedCandy);
constexpr int kReplaceDamage = 100;
constexpr int kMaxRedraws = 100;

Zu::Managers::Events::EventManager& Bus() { return *Zu::Managers::MainManager::Instance()->EventManager(); }

Board& TheBoard() { return *GameClassesReferences::Instance()->Board; }

bool IsBombOrRocket(CandyObjectType kind) {
    return kind == CandyObjectType::BombCandy || kind == CandyObjectType::RocketCandy;
}

template <typename T>
std::shared_ptr<T> ByColour(const std::vector<std::shared_ptr<T>>& table, CandyObjectType kind) {
    // Red gives index 0. A kind below red gives a negative index, which the range test turns into
    // null just like one past the table's end.
    const int index = static_cast<int>(kind) - kFirstColor;
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void BoardFillManager::Initialize() {
    Bus().Register(EventTypes::CheckAndFillBoard, {this, &BoardFillManager::PostExplosionCheckAndFillBoard}, true);
    fillActive = true;
    // A level asking for 9 colours gets 7; one asking for 4 keeps 4.
    colorCount = std::min(GameClassesReferences::Instance()->LevelData->ColorCount, kMaxColors);
    // Room for a whole column, so refills in play allocate nothing.
    if (const Board* board = GameClassesReferences::Instance()->Board) columnNodes.reserve(board->LineMaxCount);
}

void BoardFillManager::CreateNewStandardCandyAndFillTheNode(Node& targetNode, CandyObjectType SpecificFillType) {
    // The upper bound is exclusive: with colorCount 4 the draw gives kFirstColor + 0 to
    // kFirstColor + 3.
    const CandyObjectType colour =
        SpecificFillType == CandyObjectType::None
            ? static_cast<CandyObjectType>(Engine::Random::Range(kFirstColor, colorCount + kFirstColor))
            : SpecificFillType;
    Fill(targetNode, PoolID::StandardCandy, colour);
}

void BoardFillManager::CreateNewSpecialCandyAndFillTheNode(Node& targetNode, PoolID targetPoolID) {
    Fill(targetNode, targetPoolID, CandyObjectType::None);
}

void BoardFillManager::CreateNewSpecialCandyAndFillTheNode(Node& targetNode, PoolID targetPoolID,
                                                           CandyObjectType standardCandyObjectType) {
    // The colour counts only for StandardCandy, where None still means a random one; other pools
    // ignore it.
    if (targetPoolID == PoolID::StandardCandy)
        CreateNewStandardCandyAndFillTheNode(targetNode, standardCandyObjectType);
    else
        CreateNewSpecialCandyAndFillTheNode(targetNode, targetPoolID);
}

void BoardFillManager::SpecialSkill(Node& targetNode, PoolID targetPoolID) {
    targetNode.NodeExplosion(kReplaceDamage);
    CreateNewSpecialCandyAndFillTheNode(targetNode, targetPoolID);
}

void BoardFillManager::RandomStandardCandyConvertToSpecialCandy() {
    Board& board = TheBoard();
    auto draw = [&board] {
        const int row = Engine::Random::Range(0, board.LineMaxCount);
        const int column = Engine::Random::Range(0, board.ColumnMaxCount);
        return board.BoardNodes[row][column];
    };
    // Hole is tested first, so a hole is never asked for its candy's kind.
    auto unfit = [](const Node* node) { return node->Hole || IsBombOrRocket(node->GetCandyObjectType()); };
    Node* node = draw();
    for (int redraw = 0; redraw < kMaxRedraws && unfit(node); ++redraw) node = draw();
    // The loop can also end because the redraws ran out, after 101 draws in all, so the last node
    // is tested once more.
    if (unfit(node)) return;
    node->NodeExplosion(kReplaceDamage);
    CreateNewSpecialCandyAndFillTheNode(*node,
                                        Engine::Random::Range(0, 2) == 0 ? PoolID::BombCandy : PoolID::RocketCandy);
}

void BoardFillManager::PostExplosionCheckAndFillBoard(Zu::Managers::Events::EventArgs*) {
    if (!fillActive) return;
    for (int column = 0; column < TheBoard().ColumnMaxCount; ++column) RefillColumn(column);
    // Raised after the last column, so listeners see the whole board refilled, not a half-closed
    // one.
    Bus().InvokeEvent(EventTypes::CheckRotateButtons);
    Bus().InvokeEvent(EventTypes::StartCountDownToCheckMatch);
}

// The column's nodes without its holes: candies fall past a hole.
void BoardFillManager::RefillColumn(int column) {
    Board& board = TheBoard();
    std::vector<Node*>& nodes = columnNodes;
    nodes.clear();
    // From here on a row is a position in this list, not a board row: with a hole in row 1 of 4,
    // the list holds rows 0, 2 and 3, and position 1 is board row 2.
    for (const auto& line : board.BoardNodes)
        if (!line[column]->Hole) nodes.push_back(line[column]);
    const int lines = static_cast<int>(nodes.size());
    auto at = [&nodes](int row) -> Node& { return *nodes[row]; };

    int firstEmpty = 0;
    while (firstEmpty < lines && !at(firstEmpty).EmptyNode) ++firstEmpty;
    if (firstEmpty == lines) return;

    // Close up towards row 0, keeping the column's order.
    int target = firstEmpty;
    // target is the next free position and stays below row, so no candy lands on one still waiting
    // to move. For A, empty, B, C: B moves to 1, C to 2, target ends at 3, and position 3 alone
    // gets a new candy.
    for (int row = firstEmpty + 1; row < lines; ++row) {
        if (at(row).EmptyNode) continue;
        at(row).GetCandyObject()->NodeChangeWithExplosion(at(target));
        // The node left behind has to count as empty, since it may be the target of a later candy
        // in this same pass.
        at(row).EmptyTheNode();
        ++target;
    }
    for (int row = target; row < lines; ++row) CreateNewStandardCandyAndFillTheNode(at(row), CandyObjectType::None);
}

void BoardFillManager::EndFill(Zu::Managers::Events::EventArgs*) { fillActive = false; }

void BoardFillManager::NodeExplosionTest(int x, int y) { TheBoard().BoardNodes[x][y]->NodeExplosion(1); }

std::shared_ptr<Engine::Material> BoardFillManager::GetStandardCandyMaterial(CandyObjectType candyObjectType) const {
    return ByColour(StandardCandyMaterials, candyObjectType);
}

std::shared_ptr<Engine::Mesh> BoardFillManager::GetStandardCandyMesh(CandyObjectType candyObjectType) const {
    return ByColour(StandardCandyMeshes, candyObjectType);
}

void BoardFillManager::Fill(Node& targetNode, PoolID poolId, CandyObjectType kind) {
    // Leaving before the pool is asked means that no object is taken out for a hole.
    if (targetNode.Hole) return;
    // Placed out of sight; the placement moves it at once.
    Engine::GameObject* object =
        Zu::Managers::MainManager::Instance()->PoolingManager()->GetGameObjectById(poolId, glm::vec3(0.0f, -10.0f, 0.0f));
    object->GetComponent<BaseCandyObject>()->SetCandy(targetNode, 0.0f, kind);
}
