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

    static std::shared_ptr<BoardStartInfo> SetBoardStartInfo(
        const std::vector<std::vector<CandyObjectType>>& kinds,
        const std::vector<PoolID>& CandyPoolIDs = DefaultCandyPoolIDs());
};
