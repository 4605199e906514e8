#pragma once
#include <cstdint>

#include "engine/render/CompareFunction.h"

namespace Engine::UI {

// How a quad of a canvas meets the stencil buffer, which masks use: the
// test (comparison against ref) and what a passing pixel does to the
// buffer. The default draws everywhere and leaves the buffer alone.
struct StencilState {
    enum class Op : std::int32_t { Keep = 0, Increment = 1, Decrement = 2 };

    CompareFunction comp = CompareFunction::Always;
    int ref = 0;
    Op op = Op::Keep;
    bool colorWrite = true;

    bool Tests() const { return comp != CompareFunction::Always && comp != CompareFunction::Disabled; }
    bool operator==(const StencilState& other) const = default;
};

}  // namespace Engine::UI
