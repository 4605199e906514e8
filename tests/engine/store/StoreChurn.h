#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/store/PlayerStore.h"
#include "engine/store/StoreValue.h"

namespace Engine {

// Many keys written, rewritten with other types and lengths, deleted and
// written again, with every step mirrored in a plain map: more keys than a
// store keeps spare entries for, strings that grow and shrink in place.
class StoreChurn {
public:
    static constexpr int kKeys = 150;
    static constexpr int kRounds = 4;

    void Run(PlayerStore& store) {
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kKeys; ++i) Write(store, i, round);
            for (int i = round % 3; i < kKeys; i += 3) Delete(store, i);
            if (round == 1) {
                store.DeleteAll();
                expected.clear();
            }
        }
    }

    // The store holds exactly the mirrored values.
    void Check(const PlayerStore& store) const {
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = Key(i);
            const auto it = expected.find(key);
            ASSERT_EQ(store.HasKey(key), it != expected.end()) << key;
            if (it == expected.end()) continue;
            if (const int* v = std::get_if<int>(&it->second)) {
                EXPECT_EQ(store.GetInt(key, -7), *v) << key;
            }
            if (const float* v = std::get_if<float>(&it->second)) {
                EXPECT_EQ(store.GetFloat(key, -7.0f), *v) << key;
            }
            if (const std::string* v = std::get_if<std::string>(&it->second)) {
                EXPECT_EQ(store.GetString(key, "none"), *v) << key;
                EXPECT_EQ(store.ViewString(key, "none"), *v) << key;
            } else {
                EXPECT_EQ(store.ViewString(key, "none"), "none") << key;
            }
        }
    }

private:
    // Keys short enough for a string's own room and keys longer than it.
    static std::string Key(int i) {
        return i % 2 ? "k" + std::to_string(i) : "a.rather.long.key.for.level." + std::to_string(i);
    }

    void Write(PlayerStore& store, int i, int round) {
        const std::string key = Key(i);
        switch ((i + round) % 3) {
            case 0:
                store.SetInt(key, i * 10 + round);
                expected[key] = i * 10 + round;
                break;
            case 1:
                store.SetFloat(key, static_cast<float>(i) + 0.25f * static_cast<float>(round));
                expected[key] = static_cast<float>(i) + 0.25f * static_cast<float>(round);
                break;
            default: {
                // Long, short, long again: the same key's text in place.
                const std::string text(static_cast<std::size_t>(((i + round * 37) % 5) * 20), static_cast<char>('a' + round));
                store.SetString(key, text);
                expected[key] = text;
            }
        }
    }

    void Delete(PlayerStore& store, int i) {
        store.DeleteKey(Key(i));
        expected.erase(Key(i));
    }

    std::map<std::string, StoreValue> expected;
};

}  // namespace Engine
