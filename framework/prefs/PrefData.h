#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace Zu::Managers {

// The store access behind the preference records, one overload per type.
void WritePref(std::string_view key, const std::string& value);
void WritePref(std::string_view key, float value);
void WritePref(std::string_view key, int value);
// The stored value, or fallback when the key is absent.
std::string ReadPref(std::string_view key, const std::string& fallback);
float ReadPref(std::string_view key, float fallback);
int ReadPref(std::string_view key, int fallback);

// One named preference: its key in the store, its default and its current
// value. Setting the value writes it to the store at once.
template <typename T>
class PrefData {
public:
    const T& val() const { return _val; }
    void SetVal(T value) {
        _val = std::move(value);
        WritePref(PrefName, _val);
    }

    std::string PrefName;  // authored: the store key and the entry's name
    T DefaultValue{};      // authored

private:
    T _val{};
};

}  // namespace Zu::Managers
