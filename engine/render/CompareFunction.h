#pragma once
#include <cstdint>

namespace Engine {

// Stencil (and depth) comparisons, as a material's integer properties hold
// them ("_StencilComp"). A test passes when the reference value compares so
// against the value in the buffer.
enum class CompareFunction : std::int32_t {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};

}  // namespace Engine
