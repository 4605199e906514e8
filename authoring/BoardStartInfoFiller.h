#pragma once
#include <memory>
#include <vector>

#include "board/BoardStartInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "framework/core/CandyObjectType.h"
#include "framework/core/PoolID.h"

namespace Engine {
class Transform;
}

// Writes a starting board from a grid of kinds, one row per board line and
// one kind per column: each cell becomes (the pooled template that places
// the kind, the kind). None and the kinds without a template of their own
// place a random standard candy.
//
// As a component it is the level editor's layer of placeholders over the
// board: one BoardStartInfoFillerChildObject per node, as its children in
// the board's node order, and the starting board written from them.
class BoardStartInfoFiller : public Engine::Behaviour {
public:
    std::shared_ptr<::BoardStartInfo> TargetBoardStartInfo = std::make_shared<::BoardStartInfo>();
    Engine::Transform* Boardtranform = nullptr;
    Engine::Template BoardStartInfoFillerChildObject;
    // Preview model of each kind, indexed by CandyObjectType value.
    std::vector<Engine::Template> CandyPrefabs;
    std::vector<PoolID> CandyPoolIDs = DefaultCandyPoolIDs();
    std::vector<LineCandyTypeData> BoardCandyTypeDatas;

    // Finds the board, replaces the filler's children with one placeholder
    // per node at the node's world position, row by row.
    void GetBoardStartInfoFillerChildObject();
    // Writes TargetBoardStartInfo from the placeholders: cell [i][j] from
    // child number i * ColumnMaxCount + j.
    void SetBoardStartInfo();

    // The pooled template of each kind, indexed by CandyObjectType value.
    static std::vector<PoolID> DefaultCandyPoolIDs();

    // The kind a cell places: its colour (None for a random one) on a
    // standard cell, else the kind of its pooled template.
    static CandyObjectType KindOf(const CandySpawnData& cell);
    // The grid of kinds a starting board holds, row by row.
    static std::vector<std::vector<CandyObjectType>> KindsOf(const BoardStartInfo& info);

    static std::shared_ptr<BoardStartInfo> SetBoardStartInfo(
        const std::vector<std::vector<CandyObjectType>>& kinds,
        const std::vector<PoolID>& CandyPoolIDs = DefaultCandyPoolIDs());
};
