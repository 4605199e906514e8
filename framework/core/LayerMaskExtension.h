#pragma once
#include <cstdint>

#include "engine/physics/LayerMask.h"

namespace Zu::Extensions {

class LayerMaskExtension {
public:
    // Layers wrap around: layer 33 tests bit 1.
    static constexpr bool Contains(Engine::LayerMask mask, int layer) {
        const int bit = ((layer % 32) + 32) % 32;
        return (mask.value & (std::uint32_t{1} << bit)) != 0;
    }
};

}  // namespace Zu::Extensions
