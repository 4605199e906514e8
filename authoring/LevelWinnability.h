#pragma once
#include <vector>

#include "framework/core/CandyObjectType.h"

struct LevelFile;

namespace Zu::Data {
class ContentNode;
}

// Refuses a level that can never be won from its start, with the loader's
// usual error naming the file, the JSON pointer and what was expected:
// - no rotate button at all (holes take a node of every group of four);
// - every rotate button closed at the start (each has a box, balloon or
//   plate on one of its nodes), so no move is possible;
// - a colour task for a colour the level never draws (beyond its
//   ColorCount) that its starting board does not hold enough of;
// - a task for boxes, balloons or plates beyond the number of that kind on
//   the starting board, since refills bring standard candies only.
class LevelWinnability {
public:
    // The starting board's kinds, row 0 first; None is a random colour in
    // play, NoNode a hole. Empty when the level has no starting board.
    using Cells = std::vector<std::vector<CandyObjectType>>;

    // root: the level file's root object, already read into level.
    static void Check(const Zu::Data::ContentNode& root, const LevelFile& level, const Cells& cells);
};
