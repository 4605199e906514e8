/*
 * Checks the small services around the hub: asset lookup by key, remote configuration that answers
 * with the caller's default, and components that react to bus events. The first two are tested as
 * plain objects. The others need a booted hub, because their handlers are registered on its event
 * bus.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "framework/services/AssetManager.h"
#include "framework/services/IntVariable.h"
#include "framework/services/RemoteConfigGetter.h"
#include "framework/services/RemoteConfigManager.h"
#include "framework/services/SDKManager.h"
#include "tests/framework/HubHarness.h"

namespace {

using Zu::Managers::Events::EventTypes;

TEST(AssetManager, FindsRegisteredKeysExactly) {
    const Engine::Template counter{"CurrencyUI", [](Engine::GameObject&) {}};
    Zu::Managers::AssetManager assets;
    assets.prefabData.push_back({"CurrencyUI", &counter});
    EXPECT_EQ(assets.GetPrefab("CurrencyUI"), nullptr) << "nothing is indexed before Initialize";
    assets.Initialize();
    EXPECT_EQ(assets.GetPrefab("CurrencyUI"), &counter);
    // Keys are compared with their case, so a lower-case spelling finds nothing, and an unknown
    // key gives null.
    EXPECT_EQ(assets.GetPrefab("currencyui"), nullptr);
    EXPECT_EQ(assets.GetPrefab("Missing"), nullptr);
    EXPECT_EQ(assets.GetSprite("CurrencyUI"), nullptr) << "each kind has its own keys";
}

TEST(RemoteConfigManager, AnswersEveryQueryWithTheDefault) {
    const Zu::Utility::RemoteConfigManager config;
    EXPECT_EQ(config.GetIntConfig("anything", 7), 7);
    EXPECT_FALSE(config.GetBoolConfig("flag", false));
    EXPECT_FLOAT_EQ(config.GetFloatConfig("speed", 1.5f), 1.5f);
    EXPECT_EQ(config.GetIntArrayConfig("list", {3, 1}), (std::vector<int>{3, 1}));
}

class HubServices : public TwirlTests::HubTest {};

TEST_F(HubServices, SdkHooksAreRegisteredOnce) {
    Zu::Managers::SDKManager* sdk = nullptr;
    // The callback attaches the component and hands it to the hub during the boot. The test never
    // initialises it before the first count, so the handlers found there come from the boot.
    Boot([&](Zu::Managers::MainManager& h) {
        sdk = h.gameObject().AddComponent<Zu::Managers::SDKManager>();
        h.sdkManager = sdk;
    });
    for (EventTypes kind : {EventTypes::LevelStart, EventTypes::LevelFail, EventTypes::LevelSuccess})
        EXPECT_EQ(Bus().HandlerCount(kind), 1u);
    // A second call must not register again, or a level event would be handled twice.
    sdk->Initialize();
    EXPECT_EQ(Bus().HandlerCount(EventTypes::LevelStart), 1u);
    // Initialising the hub again replaces its bus. The component does not register on the new one,
    // so the count falls from 1 to 0.
    hub->Initialize();
    EXPECT_EQ(Bus().HandlerCount(EventTypes::LevelStart), 0u) << "nothing on the replacement bus";
}

TEST_F(HubServices, RemoteConfigGetterRefreshesItsVariablesAtEveryLevelLoad) {
    Boot();
    // Counts the refresh calls and fetches nothing, so the number of refreshes can be checked
    // directly.
    struct Counting : Zu::Managers::ScriptableVariable {
        void GetFromRemote() override { ++refreshes; }
        int refreshes = 0;
    } counting;
    Zu::Managers::IntVariable level;
    level.name = "level";
    level.value = 3;
    auto* getter = Engine::GameObject::Create("Remote")->AddComponent<Zu::Managers::RemoteConfigGetter>();
    getter->variables = {&counting, &level};
    getter->Initialize();
    Bus().InvokeEvent(EventTypes::LevelLoaded);
    // One refresh comes from Initialize and one from the LevelLoaded event, which makes 2.
    EXPECT_EQ(counting.refreshes, 2);
    EXPECT_EQ(level.value, 3) << "the remote answers the current value";
}

}  // namespace
