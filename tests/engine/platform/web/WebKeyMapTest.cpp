/*
 * Checks which of the page's key names become engine keys, with one parameterized test that runs
 * once for each KeyCase, so a wrong mapping fails on its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/web/WebKeyMap.h"

using Engine::Key;
using Engine::WebKeyMap;

namespace {

struct KeyCase {
    std::string key;
    // Empty when the engine must not claim the key.
    std::optional<Key> expected;
};

class WebKeyMapTest : public testing::TestWithParam<KeyCase> {};

TEST_P(WebKeyMapTest, MapsThePagesKeyValues) { EXPECT_EQ(WebKeyMap::KeyOf(GetParam().key), GetParam().expected); }

// Names have to match the browser's exactly; the space bar arrives as a single space, while an
// empty name maps to nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, WebKeyMapTest,
    testing::Values(KeyCase{"ArrowLeft", Key::Left}, KeyCase{"ArrowRight", Key::Right}, KeyCase{"ArrowUp", Key::Up},
                    KeyCase{"ArrowDown", Key::Down}, KeyCase{"Enter", Key::Enter}, KeyCase{" ", Key::Space},
                    KeyCase{"Escape", Key::Escape}, KeyCase{"Tab", Key::Tab},
                    // Letters and the like stay the page's (reload, zoom, ...).
                    KeyCase{"a", std::nullopt}, KeyCase{"", std::nullopt}, KeyCase{"F5", std::nullopt}));

}  // namespace
