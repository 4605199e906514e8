/*
 * Turns a grid of candy kinds into the spawn cells of a starting board and back again, and keeps
 * the editor's placeholders lined up with the board's nodes. Both ways of writing a board, from a
 * grid and from placeholders, make their cells through Cell, and KindsOf reads them back through
 * KindOf. Placeholders and nodes are matched by child index alone, so the board's nodes must stand
 * before the placeholders are laid out, and the placeholders before the board is written from
 * them.
 */
#include "authoring/BoardStartInfoFiller.h"

#include "authoring/BoardStartInfoFillerChildObject.h"
#include "board/Board.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Transform.h"

namespace {

// Needs the colours to be one unbroken run of enum values from RedCandy to PurpleCandy.
bool IsStandardColour(CandyObjectType kind) {
    return kind >= CandyObjectType::RedCandy && kind <= CandyObjectType::PurpleCandy;
}

// Tests for a hole before the table is touched, so NoNode needs no entry in it. Every other kind
// indexes candyPoolIDs unchecked, so the table must reach that far.
CandySpawnData Cell(CandyObjectType kind, const std::vector<PoolID>& candyPoolIDs) {
    if (kind == CandyObjectType::NoNode) return {PoolID::StandardCandy, CandyObjectType::None, true};
    const PoolID pool = candyPoolIDs[static_cast<std::size_t>(kind)];
    // A standard cell carries its colour, or None for a random one.
    const bool colour = pool != PoolID::StandardCandy || IsStandardColour(kind);
    // BombCandy has its own pool and keeps its kind; ColorfulCandy shares the standard pool
    // without being a colour, so it is stored as None.
    return {pool, colour ? kind : CandyObjectType::None};
}

}  // namespace

// An entry's position is the kind's value, so a change to the order of CandyObjectType must be
// made here too. KindOf searches the same list the other way round.
std::vector<PoolID> BoardStartInfoFiller::DefaultCandyPoolIDs() {
    return {
        PoolID::StandardCandy,               // None
        PoolID::BombCandy,                   // BombCandy
        PoolID::RocketCandy,                 // RocketCandy
        PoolID::StandardCandy,               // ColorfulCandy: no template of its own
        PoolID::StandardCandy,               // SpecialCandy4: no template of its own
        PoolID::StandardCandy,               // RedCandy
        PoolID::StandardCandy,               // YellowCandy
        PoolID::StandardCandy,               // BlueCandy
        PoolID::StandardCandy,               // TurquoiseCandy
        PoolID::StandardCandy,               // GreenCandy
        PoolID::StandardCandy,               // OrangeCandy
        PoolID::StandardCandy,               // PurpleCandy
        PoolID::BoxOneSpecialTaskCandy,      // BoxOneSpecialTaskCandy
        PoolID::BoxDoubleSpecialTaskCandy,   // BoxDoubleSpecialTaskCandy
        PoolID::BalloonOneSpecialTaskCandy,  // BallonSpecialTaskCandy
        PoolID::PlateSpecialTaskCandy,       // PlateSpecialTaskCandy
        PoolID::StandardCandy,               // NoNode: a hole, which holds nothing
    };
}

std::shared_ptr<BoardStartInfo> BoardStartInfoFiller::SetBoardStartInfo(
    const std::vector<std::vector<CandyObjectType>>& kinds, const std::vector<PoolID>& CandyPoolIDs) {
    auto info = std::make_shared<BoardStartInfo>();
    for (const std::vector<CandyObjectType>& row : kinds) {
        LineCandyTypeData& line = info->BoardCandyTypeDatas.emplace_back();
        // Rows keep their own lengths, and an empty grid gives a board without lines.
        for (CandyObjectType kind : row) line.CandySpawnDatas.push_back(Cell(kind, CandyPoolIDs));
    }
    return info;
}

// The hole test comes first because Cell writes a hole with the standard pool and None, which
// would otherwise read as a random candy.
CandyObjectType BoardStartInfoFiller::KindOf(const CandySpawnData& cell) {
    if (cell.Hole) return CandyObjectType::NoNode;
    // Many kinds share the standard pool, so a search would stop at entry 0; the colour stored in
    // the cell decides instead.
    if (cell.PoolID == PoolID::StandardCandy) return cell.StandardCandyInfo;
    const std::vector<PoolID> pools = DefaultCandyPoolIDs();
    for (std::size_t kind = 0; kind < pools.size(); ++kind)
        if (pools[kind] == cell.PoolID) return static_cast<CandyObjectType>(kind);
    return CandyObjectType::None;
}

std::vector<std::vector<CandyObjectType>> BoardStartInfoFiller::KindsOf(const BoardStartInfo& info) {
    std::vector<std::vector<CandyObjectType>> kinds;
    for (const LineCandyTypeData& line : info.BoardCandyTypeDatas) {
        std::vector<CandyObjectType>& row = kinds.emplace_back();
        for (const CandySpawnData& cell : line.CandySpawnDatas) row.push_back(KindOf(cell));
    }
    return kinds;
}

void BoardStartInfoFiller::GetBoardStartInfoFillerChildObject() {
    Board* board = Engine::FindObjectOfType<Board>();
    Boardtranform = board ? &board->transform() : nullptr;
    // The children are cleared before the board is tested, so without a board the layer ends up
    // empty. The loop relies on each destroyed child leaving the list at once.
    Engine::Transform& self = transform();
    while (self.childCount() > 0) Engine::DestroyImmediate(&self.GetChild(0).gameObject());
    if (!board) return;
    const int nodes = board->LineMaxCount * board->ColumnMaxCount;
    // Nodes come first among the board's children: on an 8 by 8 board, 0 to 63 are nodes and later
    // ones are rotate buttons.
    for (int i = 0; i < nodes && i < static_cast<int>(Boardtranform->childCount()); ++i) {
        const glm::vec3 position = Boardtranform->GetChild(i).position();
        Engine::GameObject* placeholder = Engine::Instantiate(BoardStartInfoFillerChildObject, &self);
        placeholder->transform().SetPosition(position);
    }
}

void BoardStartInfoFiller::SetBoardStartInfo() {
    const Board* board = Engine::FindObjectOfType<Board>();
    if (!board) return;
    // Starts from empty lines, since the loop appends; otherwise a second call would double the
    // columns.
    BoardCandyTypeDatas.assign(board->LineMaxCount, LineCandyTypeData{});
    for (int i = 0; i < board->LineMaxCount; ++i) {
        for (int j = 0; j < board->ColumnMaxCount; ++j) {
            const auto index = static_cast<std::size_t>(i * board->ColumnMaxCount + j);
            // The leading :: picks the class, because inside the filler the plain name is its
            // template member.
            const auto* child = index < transform().childCount()
                                    ? transform().GetChild(index).gameObject().GetComponent<::BoardStartInfoFillerChildObject>()
                                    : nullptr;
            // A node without a placeholder counts as None and so gets a random standard candy.
            const CandyObjectType kind = child ? child->CandyObjectType : CandyObjectType::None;
            BoardCandyTypeDatas[i].CandySpawnDatas.push_back(Cell(kind, CandyPoolIDs));
        }
    }
    // Fills the existing object instead of replacing it, so others holding the same pointer see
    // the new board.
    TargetBoardStartInfo->BoardCandyTypeDatas = BoardCandyTypeDatas;
}
