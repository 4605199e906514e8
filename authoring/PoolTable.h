#pragma once
#include <memory>

#include "authoring/BoardLook.h"
#include "authoring/PoolTableCounts.h"
#include "framework/pool/ScriptablePooling.h"

// The pool table: one entry per PoolID, in PoolID order, each named after its
// kind and returning its objects when they deactivate.
class PoolTable {
public:
    static std::shared_ptr<Zu::Managers::Pool::ScriptablePooling> Build(const BoardLook& look,
                                                                        const PoolTableCounts& counts = {});
};
