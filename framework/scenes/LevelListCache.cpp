#include "framework/scenes/LevelListCache.h"

namespace Zu::Managers::Scene {

const LevelList* LevelListCache::Read(std::string_view text) {
    if (!read_ || text != text_) {
        text_.assign(text);
        read_ = true;
        LevelList list;
        std::string problem;
        valid_ = LevelList::FromJson(text, &list, &problem);
        list_ = valid_ ? std::move(list) : LevelList{};
    }
    return valid_ ? &list_ : nullptr;
}

}  // namespace Zu::Managers::Scene
