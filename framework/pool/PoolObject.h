#pragma once
#include <string>

#include "engine/core/Template.h"

namespace Zu::Managers::Pool {

// One row of the pool table: what a pool holds and how many are made at
// start-up. The template must carry a PoolElement.
struct PoolObject {
    Engine::Template objectPrefab;
    // Spelled as the PoolID value's name ("StandardCandy"); a dry pool finds
    // its template by it.
    std::string poolName;
    int objectCount = 0;
    // Whether the objects come back to their queue when deactivated.
    bool goBackOnDisable = false;
};

}  // namespace Zu::Managers::Pool
