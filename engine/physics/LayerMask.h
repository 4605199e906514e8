#pragma once
#include <cstdint>
#include <initializer_list>

namespace Engine {

// A set of layers (0..31) as bits; queries see only colliders whose object's
// layer is in the mask. The default mask is empty.
struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        std::uint32_t bits = 0;
        for (int layer : layers) bits |= Bit(layer);
        return LayerMask(bits);
    }

    constexpr bool Contains(int layer) const { return (value & Bit(layer)) != 0; }

private:
    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u;
    }
};

}  // namespace Engine
