#pragma once
#include <vector>

#include "framework/pool/PoolObject.h"

namespace Zu::Managers::Pool {

// The pool table. Entry i describes the pool of PoolID value i, so the
// entries follow the PoolID order.
struct ScriptablePooling {
    std::vector<PoolObject> poolObjects;
};

}  // namespace Zu::Managers::Pool
