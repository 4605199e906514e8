#include "framework/scenes/LevelListCache.h"

#include <utility>

namespace Zu::Managers::Scene {

const LevelList* LevelListCache::Read(std::string_view text) {
    if (!read_ || text != text_) {
        text_.assign(text);
        read_ = true;
        // Read into the spare list, so both keep their room between reads.
        valid_ = LevelList::FromJson(text, &spare_, &problem_);
        if (valid_) std::swap(list_, spare_);
        // The next order (a new pass's) is as long: make its room now.
        if (valid_) spare_.levels.reserve(list_.levels.size());
    }
    return valid_ ? &list_ : nullptr;
}

}  // namespace Zu::Managers::Scene
