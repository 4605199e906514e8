#pragma once
#include <array>

#include "framework/core/PoolID.h"

namespace Zu::Managers::Pool {
struct ScriptablePooling;
}

// The authored half of the pool table: for every PoolID, in PoolID order,
// how many objects are made at start-up and whether they come back when
// they deactivate. The templates themselves are built in code (PoolTable).
struct PoolTableContent {
    static constexpr std::size_t kKinds = static_cast<std::size_t>(PoolID::PlateSpecialTaskCandy) + 1;

    struct Entry {
        int objectCount = 0;
        bool goBackOnDisable = true;
    };
    std::array<Entry, kKinds> entries{};

    // Writes the counts and flags into a table built with PoolTable::Build.
    void ApplyTo(Zu::Managers::Pool::ScriptablePooling& table) const;
};
