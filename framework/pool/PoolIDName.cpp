/*
 * Turns a PoolID into its pool table spelling by using the enumeration's value as an index into a
 * fixed array.
 */
#include "framework/pool/PoolIDName.h"

#include <array>

namespace Zu::Managers::Pool {

std::string_view PoolIDName(PoolID poolId) {
    static constexpr std::array<std::string_view, 13> kNames = {
        "Currency",       "CurrencyDropElement",    "CurrencyText",
        "StandardCandy",  "NodeExplosionFx",        "BombCandy",
        "BombExplosion",  "RocketCandy",            "RocketBullet",
        "BoxOneSpecialTaskCandy", "BoxDoubleSpecialTaskCandy", "BalloonOneSpecialTaskCandy",
        "PlateSpecialTaskCandy",
    };
    // A negative value wraps to a huge index and fails the same bounds test as 13 or more.
    const auto index = static_cast<std::size_t>(poolId);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace Zu::Managers::Pool
