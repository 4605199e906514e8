/*
 * Searches the board for groups, keeps them in paths and resolves them in a separate, later call.
 * CheckMatch fills paths and announces the result; ExplosionAction then works from those stored
 * groups without searching again. In between, the nodes' CheckNode flags serve as the search's
 * visit marks. Group vectors circulate between paths and spentPaths, so their storage is reused
 * from check to check.
 */
#include "board/BoardMatchController.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/DataManager.h"
#include "board/GameClassesReferences.h"
#include "board/MatchData.h"
#include "board/MatchSearch.h"
#include "board/Node.h"
#include "framework/core/MainManager.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"
#include "rules/HapticControllerZu.h"

using Zu::Managers::MainManager;
using Zu::Managers::Events::BoolArgs;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

namespace {

// The board's nodes as MatchSearch sees them; the nodes' own CheckNode
// flags are the visit marks.
struct NodeGrid {
    Board& board;

    int Rows() const { return board.LineMaxCount; }
    int Columns() const { return board.ColumnMaxCount; }
    Node* At(int row, int col) const { return board.BoardNodes[row][col]; }
    bool StartsGroup(int row, int col) const {
        const Node* node = At(row, col);
        const BaseCandyObject* candy = node->GetCandyObject();
        // An empty node or a task candy cannot start a group. The null test must precede the read
        // of SpecialTaskCandy.
        return !node->EmptyNode && candy && !candy->SpecialTaskCandy;
    }
    CandyObjectType Kind(int row, int col) const { return At(row, col)->GetCandyObjectType(); }
    bool Visited(int row, int col) const { return At(row, col)->CheckNode; }
    void Visit(int row, int col) const { At(row, col)->CheckNode = true; }
};

}  // namespace

void BoardMatchController::Initialize() {
    board = GameClassesReferences::Instance()->Board;
    auto* bus = MainManager::Instance()->EventManager();
    bus->Register(EventTypes::CheckMatch, EventHandler(this, &BoardMatchController::CheckMatch), true);
    const EventHandler end(this, &BoardMatchController::MatchCheckEnd);
    bus->Register(EventTypes::LevelFail, end, true);
    bus->Register(EventTypes::LevelSuccess, end, true);
    bus->Register(EventTypes::MatchCheckEndManuel, end, true);
    matchData = MainManager::Instance()->DataManager()->GetMatchData();
    matchCheckActive = true;
    // Needs both board and matchData, so it follows their assignment.
    ReserveForBoard();
    // The level's haptics controller, made now rather than at the first turn.
    Zu::Utility::HapticControllerZu::Instance();
}

// No check of this board will need more room than this: a group holds at
// most every node, and there are at most as many groups as the match size
// fits into the nodes. Made now, the checks in play allocate nothing.
void BoardMatchController::ReserveForBoard() {
    RecyclePaths();
    const auto nodes = static_cast<std::size_t>(board->LineMaxCount * board->ColumnMaxCount);
    // A 4 x 4 board with a minimum of 3 gives 16 / 3 + 1 = 6 vectors. The lower limit of 1
    // prevents a division by zero.
    const std::size_t groups = nodes / static_cast<std::size_t>(std::max(1, matchData->MinMatchCount)) + 1;
    currentPath.reserve(nodes);
    paths.reserve(groups);
    spentPaths.reserve(groups);
    while (spentPaths.size() < groups) spentPaths.emplace_back();
    for (auto& spent : spentPaths) spent.reserve(nodes);
}

void BoardMatchController::CheckMatch(EventArgs*) {
    if (!matchCheckActive) return;
    // The order matters: marks left from the last check would make its nodes look visited, and
    // EndPreviousMatches reads the old groups, which RecyclePaths then removes.
    ClearMarks();
    EndPreviousMatches();
    RecyclePaths();
    NodeGrid grid{*board};
    MatchSearch::FindGroups(grid, matchData->MinMatchCount, currentPath, [this](const std::vector<Node*>& group) {
        for (Node* member : group) member->NodeMatchedAction();
        KeepPath(group);
    });
    // Without a group no event is raised, and the chain of checks and refills comes to rest here.
    if (paths.empty()) return;
    BoolArgs forceFill(false);
    MainManager::Instance()->EventManager()->InvokeEvent(EventTypes::MatchDetected, &forceFill);
}

void BoardMatchController::ClearMarks() {
    for (auto& line : board->BoardNodes)
        for (Node* node : line) node->CheckNode = false;
}

// Checks run after every move and refill: the groups' vectors are kept
// and refilled rather than made anew each time.
void BoardMatchController::RecyclePaths() {
    while (!paths.empty()) {
        spentPaths.push_back(std::move(paths.back()));
        // clear drops the nodes but keeps the capacity, which is what makes the vector worth
        // keeping.
        spentPaths.back().clear();
        paths.pop_back();
    }
}

void BoardMatchController::KeepPath(const std::vector<Node*>& group) {
    // With no spare left the group is simply copied into a new vector, which joins the spares at
    // the next recycling.
    if (spentPaths.empty()) {
        paths.push_back(group);
        return;
    }
    paths.push_back(std::move(spentPaths.back()));
    spentPaths.pop_back();
    paths.back().assign(group.begin(), group.end());
}

void BoardMatchController::EndPreviousMatches() {
    for (const auto& group : paths)
        for (Node* node : group) node->NodeEndMatchedAction();
}

void BoardMatchController::FindPaths(int row, int col, CandyObjectType targetCandyObjectType) {
    NodeGrid grid{*board};
    MatchSearch::Collect(grid, row, col, targetCandyObjectType, currentPath);
}

bool BoardMatchController::ExplosionAction() {
    if (paths.empty()) return false;
    MainManager::Instance()->EventManager()->InvokeEvent(EventTypes::ExplosionNodeStart);
    bool resolved = false;
    for (const auto& group : paths) {
        // All nodes of a group share one kind, so the first speaks for the group. If every group
        // is skipped, the feedback still plays but the result is false, and the caller refills
        // only when forced.
        if (!MatchSearch::Resolves(group.front()->GetCandyObjectType())) continue;
        ResolveGroup(group);
        resolved = true;
    }
    PlayResolutionFeedback();
    return resolved;
}

void BoardMatchController::ResolveGroup(const std::vector<Node*>& group) {
    // With a minimum of 3, a group of 3 explodes with 1 damage per node, while 4 or more go on to
    // merge.
    if (static_cast<int>(group.size()) <= matchData->MinMatchCount) {
        for (Node* node : group) node->NodeExplosion(1);
        return;
    }
    MergeGroup(group);
}

void BoardMatchController::MergeGroup(const std::vector<Node*>& group) {
    Node& target = *group.front();
    // The target is in the group too and merges into itself. The special candy comes only after
    // this loop, so it is not caught up in the merge.
    for (Node* node : group) node->NodeMerge(target);
    if (const SpecialCandyMatchInfo* formation = FormationFor(static_cast<int>(group.size())))
        GameClassesReferences::Instance()->BoardFillManager->CreateNewSpecialCandyAndFillTheNode(
            target, formation->SpecialCandyPoolID);
}

const SpecialCandyMatchInfo* BoardMatchController::FormationFor(int groupSize) const {
    // Both bounds are inclusive and the first fit wins: with entries 4 to 5 and 5 to 7, a group of
    // 5 takes the first. A size that no entry covers gives null, and MergeGroup then places
    // nothing.
    for (const SpecialCandyMatchInfo& info : matchData->SpecialCandyMatchInfos)
        if (info.MinMatchCount <= groupSize && groupSize <= info.MaxMatchCount) return &info;
    return nullptr;
}

void BoardMatchController::PlayResolutionFeedback() const {
    // Sound is optional: without an audio manager only the vibration is played.
    if (auto* audio = MainManager::Instance()->AudioManager()) audio->PlayAudio(AudioID::Pop);
    Zu::Utility::HapticControllerZu::Instance()->Vibrate(HapticPreset::MediumImpact);
}

// Stops new checks only; ExplosionAction does not read this flag, so groups already found can
// still be resolved.
void BoardMatchController::MatchCheckEnd(EventArgs*) { matchCheckActive = false; }
