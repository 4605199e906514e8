#pragma once
#include <string>
#include <vector>

class Board;

namespace Zu::Managers {
class PoolingManager;
}

namespace TwirlTests {

// The board's and the pool's standing rules, checked from outside:
// - a node is empty exactly when it holds no candy;
// - a node's candy is active and names that node as its own;
// - every candy object in play (active and not shrinking away after its
//   explosion or merge) is on exactly one node of the board, and none that
//   is shrinking away is on a node;
// - no object is lost or doubled by a pool: for every kind, the objects
//   waiting plus the active ones equal the objects ever made, and every
//   object the pool made still exists.
// Returns one line per broken rule; empty when all hold.
class BoardInvariants {
public:
    static std::vector<std::string> Check(const Board& board, const Zu::Managers::PoolingManager& pool);
    static std::vector<std::string> CheckPool(const Zu::Managers::PoolingManager& pool);

private:
    static void CheckCandies(const Board& board, std::vector<std::string>& broken);
};

}  // namespace TwirlTests
