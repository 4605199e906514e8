#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/CandyObjectType.h"
#include "framework/core/IInitializable.h"

namespace Zu::Managers::Events {
class EventArgs;
}

class Board;
class Node;
struct MatchData;
struct SpecialCandyMatchInfo;

// Finds the groups of equal candies connected through the four orthogonal
// neighbours and resolves them. A check (CheckMatch) marks every group of at
// least MinMatchCount nodes, makes its nodes pulse and raises MatchDetected
// (false); the resolution, called by the board flow, explodes each group of
// exactly the minimum size and merges each larger one into the special
// candy of the first formation entry that applies, on the group's first
// node (lowest row, then lowest column). Groups of bombs or rockets are found
// and pulse but are never resolved here.
//
// Checks stop for the rest of the level on LevelFail, LevelSuccess or
// MatchCheckEndManuel.
class BoardMatchController : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // Takes the board and the match rules and registers CheckMatch and the
    // level-end events with automatic unregistration.
    void Initialize() override;

    void CheckMatch(Zu::Managers::Events::EventArgs* args);
    // Depth-first flood fill from (row, col) over nodes of kind
    // targetCandyObjectType not yet marked in this check, appending them to
    // the group being collected.
    void FindPaths(int row, int col, CandyObjectType targetCandyObjectType);
    // True when at least one group was exploded or merged.
    bool ExplosionAction();
    void MatchCheckEnd(Zu::Managers::Events::EventArgs* args);

    // The groups of the latest check, in discovery order (for tools and tests).
    const std::vector<std::vector<Node*>>& Paths() const { return paths; }

private:
    void ReserveForBoard();
    void ClearMarks();
    void EndPreviousMatches();
    void RecyclePaths();
    void KeepPath(const std::vector<Node*>& group);
    void ResolveGroup(const std::vector<Node*>& group);
    void MergeGroup(const std::vector<Node*>& group);
    const SpecialCandyMatchInfo* FormationFor(int groupSize) const;
    void PlayResolutionFeedback() const;

    Board* board = nullptr;
    std::vector<std::vector<Node*>> paths;
    // Emptied group vectors of earlier checks, whose room the next check reuses.
    std::vector<std::vector<Node*>> spentPaths;
    std::vector<Node*> currentPath;
    bool matchCheckActive = false;
    MatchData* matchData = nullptr;
};
