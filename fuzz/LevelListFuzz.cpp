// The stored level order: any stored text reads as a list or as a refusal,
// and a list read back from its own text is the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/scenes/LevelList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zu::Managers::Scene::LevelList list;
    std::string problem;
    if (!Zu::Managers::Scene::LevelList::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), &list,
                                                  &problem))
        return 0;
    Zu::Managers::Scene::LevelList again;
    if (!Zu::Managers::Scene::LevelList::FromJson(list.ToJson(), &again, &problem) || again.levels != list.levels)
        std::abort();
    return 0;
}
