#pragma once
#include <array>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "framework/core/CandyObjectType.h"
#include "framework/core/PoolID.h"

namespace Zu::Data {
class ContentNode;
}

// Readers for the value shapes the game's content files share: colours,
// vectors and the names of the game's enumerations. Each fails with a
// ContentError at the value's JSON pointer.
class ContentValues {
public:
    using PoolIDNames = std::array<std::pair<std::string_view, PoolID>, 13>;
    using CandyTypeNames = std::array<std::pair<std::string_view, CandyObjectType>, 17>;

    static const PoolIDNames& PoolIDs();
    static const CandyTypeNames& CandyTypes();

    // Four numbers from 0 to 1.
    static glm::vec4 Color(const Zu::Data::ContentNode& parent, std::string_view member);
    // Three numbers.
    static glm::vec3 Vector3(const Zu::Data::ContentNode& parent, std::string_view member);
    // A number from min to max.
    static float FloatIn(const Zu::Data::ContentNode& parent, std::string_view member, float min, float max);
    // A time from 0 to longest seconds.
    static float Seconds(const Zu::Data::ContentNode& parent, std::string_view member, float longest);
    static PoolID Pool(const Zu::Data::ContentNode& parent, std::string_view member);
    static CandyObjectType CandyType(const Zu::Data::ContentNode& parent, std::string_view member);
};
