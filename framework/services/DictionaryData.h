#pragma once
#include <string>

namespace Zu::Data {

// One authored key and value pair.
template <typename T>
struct DictionaryData {
    std::string key;
    T value{};
};

}  // namespace Zu::Data
