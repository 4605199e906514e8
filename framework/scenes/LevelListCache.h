#pragma once
#include <string>
#include <string_view>

#include "framework/scenes/LevelList.h"

namespace Zu::Managers::Scene {

// The stored level order, read again only when its text changed: the order
// is looked up at every level's set-up and win, and changes only at the end
// of a pass, so parsing it each time is wasted work (and allocations in play).
class LevelListCache {
public:
    // The order the text holds, or null when the text is not an order (as
    // LevelList::FromJson tells).
    const LevelList* Read(std::string_view text);

private:
    std::string text_;
    bool read_ = false;  // text_ has been read into valid_ and list_
    bool valid_ = false;
    LevelList list_;
    LevelList spare_;
    std::string problem_;
};

}  // namespace Zu::Managers::Scene
