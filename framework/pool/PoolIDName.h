#pragma once
#include <string_view>

#include "framework/core/PoolID.h"

namespace Zu::Managers::Pool {

// The name of a pool kind as the pool table spells it ("StandardCandy");
// empty for a value outside the enumeration.
std::string_view PoolIDName(PoolID poolId);

}  // namespace Zu::Managers::Pool
