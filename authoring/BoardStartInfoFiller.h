#pragma once
#include <memory>
#include <vector>

#include "board/BoardStartInfo.h"
#include "framework/core/CandyObjectType.h"
#include "framework/core/PoolID.h"

// Writes a starting board from a grid of kinds, one row per board line and
// one kind per column: each cell becomes (the pooled template that places
// the kind, the kind). None and the kinds without a template of their own
// place a random standard candy.
class BoardStartInfoFiller {
public:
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
