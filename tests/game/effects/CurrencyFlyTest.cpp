/*
 * Follows a currency drop from launch to payout in a simulated scene, checking what is visible,
 * where it sits and when the coins are credited. A pick-up jumps to the ground and waits; when its
 * timer fires it gives way to a plus text or a flying icon, and the coins arrive only at the end
 * of that second stage. The tests launch through the drop manager, step the harness clock, and
 * read the pooled effect objects, the menu counter and the rig's coin total. Measured times are
 * compared within two harness frames, because a change is only noticed after a step.
 */
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "authoring/CurrencyFlyTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/PoolingManager.h"
#include "framework/pool/ScriptablePooling.h"
#include "tests/game/ui/MenuRig.h"
#include "ui/currency/CurrencyUI.h"
#include "ui/effects/CurrencyDropElementController.h"
#include "ui/effects/CurrencyDropManager.h"
#include "ui/effects/CurrencyDropText.h"
#include "ui/effects/CurrencyFlyIcon.h"

namespace TwirlTests {
namespace {

using Engine::GameObject;
using Zu::Managers::Pool::PoolObject;

constexpr int kAmount = 25;
// Both times go into Launch, so the pick-up's timer is expected 0.5 + 0.4 = 0.9 seconds after the
// launch.
constexpr float kJumpTime = 0.5f;
constexpr float kEndDelay = 0.4f;
constexpr double kHarnessFrame = Engine::Harness::kFrameTime;

// The manager scene's menu and coin counter, a pool holding the three
// effect objects as the game builds them, the drop manager and a camera
// looking down at the origin.
class CurrencyFlyTest : public ::testing::Test {
protected:
    CurrencyFlyTest() {
        Engine::World& world = rig.harness.world();
        world.BeginConstruction();
        root = GameObject::Create("ManagerScene");
        rig.hub = root->AddComponent<Zu::Managers::MainManager>();
        rig.hub->editorGameSettings = &rig.editor;
        rig.hub->currencyManager = &rig.currencies;
        rig.hub->assetManager = &rig.assets;
        rig.hub->settingsManager = &rig.settings;
        // Needs root and rig.hub to be set already: the pool is parented under one and registered
        // with the other.
        AddPool();
        drops = CurrencyFlyTemplates::AddManager(*root, *rig.hub);
        rig.menu = MenuCanvasBuilder::Build(*root, rig.look, rig.assets);
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag(Engine::Camera::kMainCameraTag);
        camera->AddComponent<Engine::Camera>();
        camera->transform().SetPosition({0.0f, 12.0f, -8.0f});
        // From 12 up and 8 back, the origin lies atan(12 / 8), about 56.3 degrees, below the
        // horizon, so a pitch of 56 looks almost straight at it.
        camera->transform().SetEulerAngles({56.0f, 0.0f, 0.0f});
        world.EndConstruction();
        rig.harness.Step();
    }

    void AddPool() {
        GameObject* object = GameObject::Create("PoolingManager", &root->transform());
        pool = object->AddComponent<Zu::Managers::PoolingManager>();
        pool->poolParent = &object->transform();
        pool->poolingData = std::make_shared<Zu::Managers::Pool::ScriptablePooling>();
        // The order matters, since an entry's position is its PoolID. One object of each kind is
        // made up front, so Find has something to return before any launch.
        pool->poolingData->poolObjects = {
            PoolObject{CurrencyFlyTemplates::FlyingIcon(), "Currency", 1, true},
            PoolObject{CurrencyFlyTemplates::PickUp(), "CurrencyDropElement", 1, true},
            PoolObject{CurrencyFlyTemplates::RewardText(), "CurrencyText", 1, true},
        };
        rig.hub->poolingManager = pool;
    }

    // Fixes everything except the ending, so two tests differ only in flyCurrency: false leads to
    // the text, true to the icon.
    void Launch(bool flyCurrency) {
        drops->CurrencyDropElement(CurrencyDropElement::Coin, start, 1.0f, kAmount, 0, flyCurrency, kEndDelay, 2.0f,
                                   kJumpTime);
    }

    // Searches from the scene root with inactive objects included, because waiting effects are
    // inactive and the text and icon are moved under the counter while in use. It returns a single
    // match, so it relies on one object of each kind existing.
    template <typename T>
    T* Find() const {
        return root->GetComponentInChildren<T>(true);
    }
    GameObject& PickUp() const { return Find<CurrencyDropElementController>()->gameObject(); }
    GameObject& Text() const { return Find<CurrencyDropText>()->gameObject(); }
    GameObject& Icon() const { return Find<CurrencyFlyIcon>()->gameObject(); }
    Zu::Managers::Menu::CurrencyUI& Counter() { return *rig.Game().currencyPanels.at(0); }
    static double Now() { return Engine::Time::time(); }

    // Steps until done() holds (at most `seconds`); the game time then.
    template <typename Done>
    double StepUntil(Done done, double seconds = 5.0) {
        // The limit is in game time. A condition that never holds ends the loop and shows up as a
        // late time in the caller's check; one that already holds returns without a step.
        const double end = Now() + seconds;
        while (!done() && Now() < end) rig.harness.Step();
        return Now();
    }

    MenuRig rig;
    GameObject* root = nullptr;
    Zu::Managers::PoolingManager* pool = nullptr;
    Zu::Managers::CurrencyDropManager* drops = nullptr;
    // Height 2 makes landing at y = 0 a real fall, and z = 3 is more than 1.5 from zero, so an
    // object left at the origin fails the nearness check.
    glm::vec3 start{1.0f, 2.0f, 3.0f};
};

TEST_F(CurrencyFlyTest, APickUpPopsInAndLandsOnTheGroundNearItsStartTurnedOnlyAboutTheVertical) {
    Launch(false);
    Engine::Transform& pickUp = PickUp().transform();
    // Read before any step, so the zero scale comes from the launch itself.
    EXPECT_EQ(pickUp.localScale(), glm::vec3(0.0f));
    rig.harness.RunFor(kJumpTime + 2 * kHarnessFrame);

    EXPECT_TRUE(PickUp().activeSelf());
    EXPECT_EQ(pickUp.localScale(), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(pickUp.position().y, 0.0f);
    EXPECT_LE(std::abs(pickUp.position().x - start.x), 1.5f);
    EXPECT_LE(std::abs(pickUp.position().z - start.z), 1.5f);
    // The dot product of the two up vectors is 1 only without tilt; a turn about the vertical
    // leaves it unchanged, so the yaw is checked separately.
    EXPECT_NEAR(glm::dot(pickUp.up(), glm::vec3(0.0f, 1.0f, 0.0f)), 1.0f, 1e-5f);
    const float yaw = pickUp.eulerAngles().y;
    EXPECT_GE(yaw, -0.01f);
    EXPECT_LE(yaw, 170.01f);
}

TEST_F(CurrencyFlyTest, WithoutFlyCurrencyItEndsInAPlusTextAtThreeQuartersScaleAndEarnsOnce) {
    Launch(false);
    const double launched = Now();
    // Stops three frames before the 0.9 second timer, which is outside the two-frame tolerance
    // used below.
    rig.harness.RunFor(kJumpTime + kEndDelay - 3 * kHarnessFrame);
    EXPECT_FALSE(Text().activeSelf()) << "the text waits for the pick-up's timer";

    const double fired = StepUntil([&] { return Text().activeSelf(); });
    EXPECT_NEAR(fired - launched, kJumpTime + kEndDelay, 2 * kHarnessFrame);
    EXPECT_FALSE(PickUp().activeSelf()) << "the pick-up goes back to the pool when its timer fires";
    EXPECT_EQ(Find<CurrencyDropText>()->TargetText->text(), "+25");
    EXPECT_EQ(Text().transform().parent(), &Counter().transform());
    EXPECT_EQ(rig.Coins(), 0);

    // The text appears before the coins do: they are credited when its pop ends, kTextPopTime
    // after the timer.
    const double earned = StepUntil([&] { return rig.Coins() != 0; });
    EXPECT_NEAR(earned - fired, Zu::Managers::CurrencyDropManager::kTextPopTime, 2 * kHarnessFrame);
    EXPECT_EQ(rig.Coins(), kAmount);
    const glm::vec3 popped = Text().transform().localScale();
    EXPECT_NEAR(popped.x, 0.75f, 1e-5f);
    EXPECT_NEAR(popped.y, 0.75f, 1e-5f);

    const double gone = StepUntil([&] { return !Text().activeSelf(); });
    EXPECT_NEAR(gone - earned, 0.1 + 0.3, 2 * kHarnessFrame);
    EXPECT_EQ(Text().transform().localScale(), glm::vec3(0.0f));
    // An extra second would expose a second credit, and leaves both objects back in their queues,
    // one each as at the start.
    rig.harness.RunFor(1.0);
    EXPECT_EQ(rig.Coins(), kAmount) << "earned once";
    EXPECT_EQ(pool->QueuedCount(PoolID::CurrencyDropElement), 1u);
    EXPECT_EQ(pool->QueuedCount(PoolID::CurrencyText), 1u);
}

TEST_F(CurrencyFlyTest, WithFlyCurrencyTheCoinsComeOnlyWhenTheIconReachesTheCounterAboutASecondLater) {
    Launch(true);
    const double fired = StepUntil([&] { return !PickUp().activeSelf(); });
    ASSERT_TRUE(Icon().activeSelf());
    EXPECT_EQ(Icon().transform().parent(), &Counter().transform());
    EXPECT_EQ(Find<CurrencyFlyIcon>()->IconImage->sprite(), Counter().currencyImage->sprite());
    EXPECT_FALSE(Text().activeSelf());

    rig.harness.RunFor(0.9);
    EXPECT_EQ(rig.Coins(), 0) << "still flying";
    // Sampled in mid-flight, to prove below that the icon moved and was not placed at its target
    // from the outset.
    const glm::vec3 flying = Icon().transform().localPosition();
    const double earned = StepUntil([&] { return rig.Coins() != 0; });
    EXPECT_NEAR(earned - fired, Zu::Managers::CurrencyDropManager::kFlyTime, 2 * kHarnessFrame);
    EXPECT_EQ(rig.Coins(), kAmount);
    EXPECT_FALSE(Icon().activeSelf());
    const glm::vec3 landed = Icon().transform().localPosition();
    const glm::vec3 target = Counter().flyCurrencyTargetTransform->localPosition();
    EXPECT_NEAR(landed.x, target.x, 1e-3f);
    EXPECT_NEAR(landed.y, target.y, 1e-3f);
    EXPECT_NE(flying, landed);

    rig.harness.RunFor(1.0);
    EXPECT_EQ(rig.Coins(), kAmount);
}

TEST_F(CurrencyFlyTest, APickUpDisabledBeforeItsTimerFiresEarnsNothingAndShowsNothing) {
    // The second pass reuses the pick-up that the first one returned by switching it off, so Find
    // still sees the right object.
    for (bool fly : {false, true}) {
        SCOPED_TRACE(fly ? "flying icon" : "plus text");
        Launch(fly);
        // At 0.6 seconds the jump is over but the 0.9 second timer is still pending, which is the
        // window this test is about.
        rig.harness.RunFor(kJumpTime + 0.1);
        PickUp().SetActive(false);
        rig.harness.RunFor(3.0);
        EXPECT_FALSE(Text().activeSelf());
        EXPECT_FALSE(Icon().activeSelf());
        EXPECT_EQ(rig.Coins(), 0);
    }
}

TEST_F(CurrencyFlyTest, SetCurrencyDropElementShowsExactlyTheVariantAtItsIndex) {
    auto* controller = Find<CurrencyDropElementController>();
    ASSERT_EQ(controller->dropElements.size(), 3u);
    // The cases run in order on one controller, so each also checks that the previous variant is
    // hidden again. Value 3 is past the last variant and must hide all three.
    const struct {
        int value;
        std::array<bool, 3> shown;
    } cases[] = {{0, {true, false, false}}, {1, {false, true, false}}, {2, {false, false, true}},
                 {3, {false, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        controller->SetCurrencyDropElement(static_cast<CurrencyDropElement>(c.value));
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(controller->dropElements[i]->activeSelf(), c.shown[i]) << i;
    }
}

}  // namespace
}  // namespace TwirlTests
