#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zu::Managers::Scene {

// The order in which the levels are played: indexes into the level scenes.
// Stored under "LevelList" as compact JSON, {"levels":[0,1,2]}, and
// {"levels":[]} when empty.
class LevelList {
public:
    std::string ToJson() const;
    // ToJson into *text, reusing its room.
    void WriteJson(std::string* text) const;
    // Reads the stored form into *list: other members are ignored and a
    // missing "levels" gives an empty list. Text that is not such an object,
    // or holds a level that is not a 32-bit integer, leaves *list alone and
    // returns false with *problem saying why.
    // The form ToJson writes is read without building a JSON tree, into the
    // room *list already has.
    static bool FromJson(std::string_view text, LevelList* list, std::string* problem);
    // The level (an index into the levelCount levels) played for the stored
    // index storedLevel: levels[storedLevel mod N] mod levelCount, N the
    // list's length; with an empty list the plain order. levelCount > 0.
    int LevelFor(int storedLevel, int levelCount) const;

    std::vector<std::int32_t> levels;
};

}  // namespace Zu::Managers::Scene
