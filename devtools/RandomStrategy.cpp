#include "devtools/RandomStrategy.h"

int RandomStrategy::Choose(const TurnPreview&, const std::vector<OpenButton>& open) {
    // Multiply-shift maps the 32-bit draw onto the open buttons, off uniform by at most n / 2^32.
    const auto pick = static_cast<std::size_t>((static_cast<std::uint64_t>(random.NextU32()) * open.size()) >> 32);
    return open[pick].index;
}
