#pragma once
#include <limits>

namespace Engine {

// a + b, held at the int limits instead of wrapping: stored counters (the
// level index, coins) read from a hand-edited or very old store may sit at
// a limit already.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// a - b, held at the int limits.
constexpr int SaturatingSubtract(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace Engine
