#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/MessageTableLoader.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Messages.h"
#include "engine/ui/Text.h"

namespace {

// The allocations `show` makes.
template <typename Show>
std::uint64_t AllocationsOf(Show show) {
    const std::uint64_t before = AllocationCounter::Count();
    show();
    return AllocationCounter::Count() - before;
}

// A text given room for its messages shows each of them, in every language
// the game has, with the longest argument it can get (an int's), without
// allocating: after a plain string, after one another, and again.
TEST(ReservedRoomTest, ATextShowsTheMessagesItHasRoomForInEveryLanguageWithoutAllocating) {
    const std::string longestInt = std::to_string(std::numeric_limits<int>::min());
    ASSERT_EQ(longestInt.size(), Engine::UI::Text::kIntArgLength);
    struct Case {
        std::initializer_list<std::string_view> keys;
        bool numbered;  // each shows an int
    };
    const Case cases[] = {
        {{"panel.level"}, true},
        {{"card.level", "skills.lockLevel", "menu.levelButton"}, true},
        {{"editor.movesUsed"}, true},  // longer than a string's own growth would cover
        {{"hint.tap", "skills.noMoney", "goal.hint"}, false},
    };
    Engine::World world;
    world.messages() = MessageTableLoader::Load();
    Engine::UI::Messages& messages = world.messages();
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.keys.begin());
        auto* text = Engine::GameObject::Create("Label")->AddComponent<Engine::UI::Text>();
        text->ReserveMessages(c.keys, c.numbered ? 1 : 0, Engine::UI::Text::kIntArgLength);
        for (const std::string& language : messages.languages()) {
            SCOPED_TRACE(language);
            ASSERT_TRUE(messages.SetLanguage(language));
            EXPECT_EQ(AllocationsOf([text] { text->SetText("12"); }), 0u);
            for (int pass = 0; pass < 2; ++pass) {
                for (std::string_view key : c.keys) {
                    SCOPED_TRACE(key);
                    EXPECT_EQ(AllocationsOf([&] {
                                  if (c.numbered)
                                      text->SetMessage(key, {longestInt});
                                  else
                                      text->SetMessage(key);
                              }),
                              0u);
                    EXPECT_EQ(text->text().find('{'), std::string::npos) << text->text();
                }
            }
        }
        messages.SetLanguage(Engine::UI::Messages::kDefaultLanguage);
    }
}

// A tween manager given room creates that many tweens at once, past a slot
// block's end, without allocating.
TEST(ReservedRoomTest, TweensTheManagerHasRoomForTakeNoNewSlots) {
    Engine::World world;
    Engine::Transform& transform = Engine::GameObject::Create("tweened")->transform();
    for (const std::size_t room : {std::size_t{1}, std::size_t{300}, std::size_t{600}}) {
        SCOPED_TRACE(room);
        world.tweens().Reserve(room);
        std::vector<Engine::Tween> tweens;
        tweens.reserve(room);
        const std::uint64_t made = AllocationsOf([&] {
            for (std::size_t i = 0; i < room; ++i)
                tweens.push_back(Engine::Tweens::Scale(transform, glm::vec3(2.0f), 1.0f));
        });
        EXPECT_EQ(made, 0u);
        EXPECT_EQ(world.tweens().ActiveCount(), room);
        for (Engine::Tween& tween : tweens) tween.Kill();
        world.Frame(1.0f / 60.0f);  // the killed tweens give their slots back
        ASSERT_EQ(world.tweens().ActiveCount(), 0u);
    }
}

}  // namespace
