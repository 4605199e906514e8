#include "board/BoardMatchController.h"

#include "audio/AudioManager.h"
#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/DataManager.h"
#include "board/GameClassesReferences.h"
#include "board/MatchData.h"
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

bool IsSpecialCandy(CandyObjectType type) {
    return type == CandyObjectType::BombCandy || type == CandyObjectType::RocketCandy;
}

}  // namespace

void BoardMatchController::Initialize() {
    board = GameClassesReferences::Instance()->Board;
    paths.clear();
    auto* bus = MainManager::Instance()->EventManager();
    bus->Register(EventTypes::CheckMatch, EventHandler(this, &BoardMatchController::CheckMatch), true);
    const EventHandler end(this, &BoardMatchController::MatchCheckEnd);
    bus->Register(EventTypes::LevelFail, end, true);
    bus->Register(EventTypes::LevelSuccess, end, true);
    bus->Register(EventTypes::MatchCheckEndManuel, end, true);
    matchData = MainManager::Instance()->DataManager()->GetMatchData();
    matchCheckActive = true;
}

void BoardMatchController::CheckMatch(EventArgs*) {
    if (!matchCheckActive) return;
    ClearMarks();
    EndPreviousMatches();
    paths.clear();
    for (int row = 0; row < board->LineMaxCount; ++row)
        for (int col = 0; col < board->ColumnMaxCount; ++col) CollectGroup(row, col);
    if (paths.empty()) return;
    BoolArgs forceFill(false);
    MainManager::Instance()->EventManager()->InvokeEvent(EventTypes::MatchDetected, &forceFill);
}

void BoardMatchController::ClearMarks() {
    for (auto& line : board->BoardNodes)
        for (Node* node : line) node->CheckNode = false;
}

void BoardMatchController::EndPreviousMatches() {
    for (const auto& group : paths)
        for (Node* node : group) node->NodeEndMatchedAction();
}

void BoardMatchController::CollectGroup(int row, int col) {
    Node* node = board->BoardNodes[row][col];
    const BaseCandyObject* candy = node->GetCandyObject();
    // A node marked by an earlier search belongs to a group collected from
    // its first node already.
    if (node->EmptyNode || !candy || candy->SpecialTaskCandy || node->CheckNode) return;
    currentPath.clear();
    FindPaths(row, col, node->GetCandyObjectType());
    if (static_cast<int>(currentPath.size()) < matchData->MinMatchCount) return;
    for (Node* member : currentPath) member->NodeMatchedAction();
    paths.push_back(currentPath);
}

void BoardMatchController::FindPaths(int row, int col, CandyObjectType targetCandyObjectType) {
    if (row < 0 || col < 0 || row >= board->LineMaxCount || col >= board->ColumnMaxCount) return;
    Node* node = board->BoardNodes[row][col];
    if (node->CheckNode || node->GetCandyObjectType() != targetCandyObjectType) return;
    currentPath.push_back(node);
    node->CheckNode = true;
    FindPaths(row, col + 1, targetCandyObjectType);
    FindPaths(row, col - 1, targetCandyObjectType);
    FindPaths(row + 1, col, targetCandyObjectType);
    FindPaths(row - 1, col, targetCandyObjectType);
}

bool BoardMatchController::ExplosionAction() {
    if (paths.empty()) return false;
    MainManager::Instance()->EventManager()->InvokeEvent(EventTypes::ExplosionNodeStart);
    bool resolved = false;
    for (const auto& group : paths) {
        if (IsSpecialCandy(group.front()->GetCandyObjectType())) continue;
        ResolveGroup(group);
        resolved = true;
    }
    PlayResolutionFeedback();
    return resolved;
}

void BoardMatchController::ResolveGroup(const std::vector<Node*>& group) {
    if (static_cast<int>(group.size()) <= matchData->MinMatchCount) {
        for (Node* node : group) node->NodeExplosion(1);
        return;
    }
    MergeGroup(group);
}

void BoardMatchController::MergeGroup(const std::vector<Node*>& group) {
    Node& target = *group.front();
    for (Node* node : group) node->NodeMerge(target);
    if (const SpecialCandyMatchInfo* formation = FormationFor(static_cast<int>(group.size())))
        GameClassesReferences::Instance()->BoardFillManager->CreateNewSpecialCandyAndFillTheNode(
            target, formation->SpecialCandyPoolID);
}

const SpecialCandyMatchInfo* BoardMatchController::FormationFor(int groupSize) const {
    for (const SpecialCandyMatchInfo& info : matchData->SpecialCandyMatchInfos)
        if (info.MinMatchCount <= groupSize && groupSize <= info.MaxMatchCount) return &info;
    return nullptr;
}

void BoardMatchController::PlayResolutionFeedback() const {
    if (auto* audio = MainManager::Instance()->AudioManager()) audio->PlayAudio(AudioID::Pop);
    Zu::Utility::HapticControllerZu::Instance()->Vibrate(HapticPreset::MediumImpact);
}

void BoardMatchController::MatchCheckEnd(EventArgs*) { matchCheckActive = false; }
