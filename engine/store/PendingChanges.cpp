#include "engine/store/PendingChanges.h"

#include <utility>

namespace Engine {

void PendingChanges::Set(std::string_view key, StoreValue value) {
    changes_.insert_or_assign(std::string(key), std::move(value));
}

void PendingChanges::Delete(std::string_view key) { changes_.insert_or_assign(std::string(key), std::nullopt); }

void PendingChanges::DeleteAll() {
    changes_.clear();
    clearsAll_ = true;
}

void PendingChanges::clear() {
    changes_.clear();
    clearsAll_ = false;
}

}  // namespace Engine
