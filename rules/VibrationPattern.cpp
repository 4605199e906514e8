/*
 * Looks up the buzz and pause lengths of a haptic preset in a fixed table.
 */
#include "rules/VibrationPattern.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {

// In HapticPreset order.
const std::array<std::vector<int>, 10> kPatterns = {{
    {8},                       // Selection
    {14, 60, 22},              // Success
    {22, 80, 22},              // Warning
    {30, 50, 30, 50, 40},      // Failure
    {12},                      // LightImpact
    {20},                      // MediumImpact
    {32},                      // HeavyImpact
    {9},                       // RigidImpact
    {16},                      // SoftImpact
    {},                        // None
}};

}  // namespace

std::span<const int> VibrationPattern::Of(HapticPreset preset) {
    const auto index = static_cast<std::size_t>(preset);
    // A negative value turns into a huge unsigned index, so this one comparison covers both ends;
    // the table is static, so a returned span stays valid.
    if (index >= kPatterns.size()) return {};
    return kPatterns[index];
}
