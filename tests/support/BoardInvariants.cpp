/*
 * Compares the board and the pool with the objects found in the world and turns mismatches into
 * lines of text. The check runs from both sides: first from the nodes to the candies they hold,
 * then from the live candies back to the nodes, which finds strays the first walk cannot see. The
 * pool's counters come last, kind by kind. No check stops at the first fault, so one call reports
 * them together.
 */
#include "tests/support/BoardInvariants.h"

#include <map>

#include <fmt/format.h>

#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "framework/pool/PoolElement.h"
#include "framework/pool/PoolingManager.h"

namespace TwirlTests {

namespace {

// Size of the counters in CheckPool, which are indexed by the PoolID value, so ids must stay
// within 0 to 12.
constexpr int kPoolKinds = 13;

}  // namespace

std::vector<std::string> BoardInvariants::Check(const Board& board, const Zu::Managers::PoolingManager& pool) {
    std::vector<std::string> broken;
    // Every cell must hold a Node, holes included: the pointer is used without a null test.
    for (const auto& row : board.BoardNodes) {
        for (const Node* node : row) {
            const BaseCandyObject* candy = node->GetCandyObject();
            if (node->EmptyNode != (candy == nullptr))
                broken.push_back(fmt::format("node ({}, {}): EmptyNode {} but candy {}", node->XIndex, node->YIndex,
                                             node->EmptyNode, candy ? "present" : "absent"));
            if (node->Hole && candy)
                broken.push_back(fmt::format("node ({}, {}): a hole holds a candy", node->XIndex, node->YIndex));
            if (candy && candy->Node() != node)
                broken.push_back(fmt::format("node ({}, {}): its candy names another node", node->XIndex, node->YIndex));
            if (candy && !candy->gameObject().activeInHierarchy())
                broken.push_back(fmt::format("node ({}, {}): its candy is inactive", node->XIndex, node->YIndex));
        }
    }
    CheckCandies(board, broken);
    for (std::string& line : CheckPool(pool)) broken.push_back(std::move(line));
    return broken;
}

void BoardInvariants::CheckCandies(const Board& board, std::vector<std::string>& broken) {
    // Counts nodes per candy, so a candy held by two nodes shows up as 2 below.
    std::map<const BaseCandyObject*, int> nodesHolding;
    for (const auto& row : board.BoardNodes)
        for (const Node* node : row)
            if (const BaseCandyObject* candy = node->GetCandyObject()) ++nodesHolding[candy];
    // Starts from the live candies, so one that no node holds is found too and counts as 0.
    for (const BaseCandyObject* candy : Engine::FindObjectsOfType<BaseCandyObject>(false)) {
        const auto found = nodesHolding.find(candy);
        const int nodes = found == nodesHolding.end() ? 0 : found->second;
        const int expected = candy->Closing() ? 0 : 1;
        if (nodes != expected)
            broken.push_back(fmt::format("candy {} of kind {}{}: on {} nodes", candy->gameObject().name(),
                                         static_cast<int>(candy->GetCandyObjectType()),
                                         candy->Closing() ? ", shrinking away" : "", nodes));
    }
}

std::vector<std::string> BoardInvariants::CheckPool(const Zu::Managers::PoolingManager& pool) {
    int active[kPoolKinds] = {};
    int existing[kPoolKinds] = {};
    // Inactive objects are included, because those waiting in a pool must be counted as existing.
    for (const auto* element : Engine::FindObjectsOfType<Zu::Managers::Pool::PoolElement>(true)) {
        const int kind = static_cast<int>(element->PoolId());
        ++existing[kind];
        if (element->gameObject().activeSelf()) ++active[kind];
    }
    std::vector<std::string> broken;
    for (int kind = 0; kind < kPoolKinds; ++kind) {
        const auto id = static_cast<PoolID>(kind);
        const int queued = static_cast<int>(pool.QueuedCount(id));
        const int created = pool.CreatedCount(id);
        // With 24 created and 10 active, 14 must wait. An object queued twice gives 15 + 10 = 25;
        // one deactivated but never queued gives 14 + 9 = 23.
        if (queued + active[kind] != created)
            broken.push_back(fmt::format("pool {}: {} queued + {} active != {} created", kind, queued, active[kind],
                                         created));
        if (existing[kind] != created)
            broken.push_back(fmt::format("pool {}: {} objects exist, {} created", kind, existing[kind], created));
    }
    return broken;
}

}  // namespace TwirlTests
