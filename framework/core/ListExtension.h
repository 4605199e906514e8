#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/time/Random.h"

namespace Zu::Extensions {

class ListExtension {
public:
    // Fisher-Yates from the end with the engine's generator; a list of 0 or
    // 1 entries draws nothing. Returns the same list.
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Engine::Random::Range(0, n);
            --n;
            std::swap(list[n], list[k]);
        }
        return list;
    }

    template <typename T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        std::swap(list[indexA], list[indexB]);
    }

    // Removes the first entry equal to objToRemove, if any.
    template <typename T>
    static T Zu_Remove(std::vector<T>& list, T objToRemove) {
        const auto found = std::find(list.begin(), list.end(), objToRemove);
        if (found != list.end()) list.erase(found);
        return objToRemove;
    }
};

}  // namespace Zu::Extensions
