/*
 * Matches authored entries to the table's by index alone; if one side is longer, its surplus is
 * left untouched.
 */
#include "authoring/PoolTableContent.h"

#include "framework/pool/ScriptablePooling.h"

void PoolTableContent::ApplyTo(Zu::Managers::Pool::ScriptablePooling& table) const {
    for (std::size_t i = 0; i < kKinds && i < table.poolObjects.size(); ++i) {
        table.poolObjects[i].objectCount = entries[i].objectCount;
        table.poolObjects[i].goBackOnDisable = entries[i].goBackOnDisable;
    }
}
