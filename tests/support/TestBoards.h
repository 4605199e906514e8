#pragma once
#include <string>
#include <vector>

// Candy rows (top first) that several tests start their boards from.
namespace TwirlTests {

// No two neighbours alike: nothing matches, whatever is left alone.
inline const std::vector<std::string> kStillBoard{"RYBT", "BTRY", "RYBT", "BTRY"};
// One red L of four at the bottom left; nothing else has a neighbour alike.
inline const std::vector<std::string> kRedL = {"RBTG", "RGOP", "RRYB", "YBTG"};

}  // namespace TwirlTests
