/*
 * Drives explosion feedback on a level without start candies. Explosion starts go onto the level's
 * bus, the listener waits a quarter second and then calls its IFeedbackPlayer, which is either a
 * recorder of play times or the real camera shake. The fixture builds listener, camera and shake
 * before the level starts, and the tests step frames and measure against the time of the first
 * event. The haptic tests go another way: they lend a local settings manager to the hub and send
 * presets through the controller to its device.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/SettingsManager.h"
#include "rules/CameraShakeFeedback.h"
#include "rules/DesktopHapticPlayer.h"
#include "rules/FeedbackListener.h"
#include "rules/HapticControllerZu.h"
#include "rules/IFeedbackPlayer.h"
#include "tests/support/BoardLevel.h"
#include "tests/support/FrameTime.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

// Stands in for the real shake and notes the game time of each call, so a test can check both the
// number of plays and their delay.
struct PlayTimes : IFeedbackPlayer {
    std::vector<double> times;
    void PlayFeedbacks() override { times.push_back(Engine::Time::time()); }
};

BoardLevelOptions EmptyBoard() {
    BoardLevelOptions options;
    options.withStartCreator = false;
    return options;
}

class FeedbackTest : public ::testing::Test {
protected:
    FeedbackTest() : level(EmptyBoard()) {
        // Listener, camera and shake are created in one construction block before level.Start(),
        // so all three exist when the level begins.
        level.harness().world().BeginConstruction();
        Engine::Transform* root = &level.levelRoot().transform();
        listener = Engine::GameObject::Create("FeedbackListener", root)->AddComponent<FeedbackListener>();
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera", root);
        // No code here hands the camera to the shake; the tag marks it as the main one.
        camera->SetTag(Engine::Camera::kMainCameraTag);
        camera->transform().SetPosition(glm::vec3(0.0f, 20.0f, -5.0f));
        camera->transform().SetEulerAngles(glm::vec3(70.0f, 0.0f, 0.0f));
        cameraTransform = &camera->AddComponent<Engine::Camera>()->transform();
        shake = Engine::GameObject::Create("Shake", root)->AddComponent<CameraShakeFeedback>();
        level.harness().world().EndConstruction();
        level.Start();
    }

    void StartExplosion() { level.bus().InvokeEvent(EventTypes::ExplosionNodeStart); }
    // Steps whole frames until the given time after from. The small tolerance keeps rounding in
    // the summed frame times from costing an extra frame. A time already reached steps nothing, so
    // RunUntil(t0, 0.0) returns at once.
    void RunUntil(double from, double seconds) {
        while (Engine::Time::time() < from + seconds - 1e-6) level.Step();
    }
    float CameraOffset() const { return glm::length(cameraTransform->position() - rest); }

    BoardLevel level;
    FeedbackListener* listener = nullptr;
    CameraShakeFeedback* shake = nullptr;
    Engine::Transform* cameraTransform = nullptr;
    // Must equal the position given to the camera in the constructor, because the tests compare
    // against it exactly.
    glm::vec3 rest{0.0f, 20.0f, -5.0f};
};

TEST_F(FeedbackTest, ABurstOfExplosionStartsGivesOneShakeAQuarterSecondAfterItsFirst) {
    PlayTimes played;
    listener->ExplosionCameraShakeFeedback = &played;
    const double t0 = Engine::Time::time();
    // The start at 0.0 opens a wait that ends at 0.25, and the one at 0.1 falls inside it and adds
    // nothing. The start at 0.3 comes after that play and opens a new wait, so the second play is
    // due at 0.55.
    for (double at : {0.0, 0.1, 0.3}) {
        RunUntil(t0, at);
        StartExplosion();
    }
    RunUntil(t0, 1.0);
    ASSERT_EQ(played.times.size(), 2u);
    EXPECT_NEAR(played.times[0] - t0, 0.25, kFrame);
    EXPECT_NEAR(played.times[1] - t0, 0.55, kFrame);
}

TEST_F(FeedbackTest, LeavingTheLevelWhileAShakeIsPendingCancelsIt) {
    PlayTimes played;
    listener->ExplosionCameraShakeFeedback = &played;
    StartExplosion();
    // Three frames must stay inside the quarter second, or the shake would have played before the
    // listener is switched off.
    level.Step(3);
    listener->gameObject().SetActive(false);
    level.RunFor(1.0);
    EXPECT_TRUE(played.times.empty());
}

TEST_F(FeedbackTest, TheShakeMovesTheMainCameraWithADecayingSwingAndPutsItBackExactly) {
    listener->ExplosionCameraShakeFeedback = shake;
    const double t0 = Engine::Time::time();
    StartExplosion();
    RunUntil(t0, 0.24);
    EXPECT_EQ(CameraOffset(), 0.0f) << "still before the quarter second";

    // Largest swing in each third of the shake.
    float largest[3] = {0.0f, 0.0f, 0.0f};
    while (Engine::Time::time() < t0 + 0.25 + shake->Duration - 1e-6) {
        level.Step();
        const double into = Engine::Time::time() - t0 - 0.25;
        // Maps the time into the shake to a third: halfway gives 1.5, so index 1. At the very end
        // the quotient can reach 3, which min brings back to 2, and a tiny negative value on the
        // first frame truncates to 0.
        const int third = std::min(2, static_cast<int>(3.0 * into / shake->Duration));
        largest[third] = std::max(largest[third], CameraOffset());
    }
    EXPECT_GT(largest[0], 0.3f * shake->Amplitude);
    EXPECT_LE(largest[0], 1.2f * shake->Amplitude);
    EXPECT_LT(largest[2], largest[0]);
    level.Step();
    EXPECT_FALSE(shake->IsShaking());
    // The comparison is exact, so a rounding remainder left over from the swing would fail here.
    EXPECT_EQ(cameraTransform->position(), rest);
}

TEST_F(FeedbackTest, ANewShakeDuringOneStartsFromTheSameRestAndDisablingEndsItAtRest) {
    shake->PlayFeedbacks();
    level.Step(5);
    EXPECT_GT(CameraOffset(), 0.0f);
    // The camera is off its rest at this moment. A shake that took the current position as its
    // rest would leave the camera displaced at the end.
    shake->PlayFeedbacks();
    level.RunFor(1.0);
    EXPECT_EQ(cameraTransform->position(), rest) << "no drift from the interrupted shake";

    shake->PlayFeedbacks();
    level.Step(5);
    shake->SetEnabled(false);
    // No frame runs between disabling and this check, so the camera has to be back within the
    // SetEnabled call itself.
    EXPECT_EQ(cameraTransform->position(), rest);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(FeedbackTest, PresetsPlayOnlyWhileVibrationIsOnAndRefusedOnesAreNotQueued) {
    Zu::Managers::SettingsManager settings;
    settings.Initialize();
    level.hub().settingsManager = &settings;
    Zu::Utility::HapticControllerZu* haptics = Zu::Utility::HapticControllerZu::Instance();
    // The cast to a reference throws if the device is of another type, which fails the test at
    // once.
    auto& device = dynamic_cast<DesktopHapticPlayer&>(haptics->HapticPlayer());

    haptics->Vibrate(HapticPreset::MediumImpact);
    EXPECT_EQ(device.PlayCount(HapticPreset::MediumImpact), 1);
    EXPECT_TRUE(level.harness().log().HasLine("Haptic: MediumImpact"));

    settings.ChangeVib(false);
    haptics->Vibrate(HapticPreset::HeavyImpact);
    haptics->Vibrate(HapticPreset::Selection);
    EXPECT_EQ(device.PlayCount(), 1);

    settings.ChangeVib(true);
    haptics->Vibrate(HapticPreset::Selection);
    // One play before and one now make two; had the two refused presets been queued, the count
    // would be four.
    EXPECT_EQ(device.PlayCount(), 2);
    EXPECT_EQ(device.PlayCount(HapticPreset::HeavyImpact), 0);
    EXPECT_EQ(device.LastPreset(), HapticPreset::Selection);
    // The hub holds a plain pointer to a local object, so it is cleared before settings goes out
    // of scope.
    level.hub().settingsManager = nullptr;
}

// Writes into a vector owned by the test, because the factory gives the player itself away as a
// unique_ptr. The vector must be alive whenever Play is called.
struct RecordedPresets : IHapticPlayer {
    explicit RecordedPresets(std::vector<HapticPreset>& into) : played(into) {}
    void Play(HapticPreset preset) override { played.push_back(preset); }
    std::vector<HapticPreset>& played;
};

TEST_F(FeedbackTest, ABuildsOwnDeviceServesTheControllersMadeAfterItIsSet) {
    Zu::Managers::SettingsManager settings;
    settings.Initialize();
    level.hub().settingsManager = &settings;
    std::vector<HapticPreset> played;
    // The factory has to be set before Instance() is called here, since a controller gets its
    // device from the factory in force when it is made.
    Zu::Utility::HapticControllerZu::SetPlayerFactory([&] { return std::make_unique<RecordedPresets>(played); });
    Zu::Utility::HapticControllerZu* haptics = Zu::Utility::HapticControllerZu::Instance();
    // Clearing the factory leaves the existing controller with its recorder, and no later
    // controller can reach the local vector through the lambda.
    Zu::Utility::HapticControllerZu::SetPlayerFactory({});

    haptics->Vibrate(HapticPreset::LightImpact);
    settings.ChangeVib(false);
    haptics->Vibrate(HapticPreset::HeavyImpact);
    EXPECT_EQ(played, std::vector<HapticPreset>{HapticPreset::LightImpact});
    EXPECT_FALSE(level.harness().log().HasLine("Haptic: LightImpact")) << "the desktop logger stood in";

    // A controller made once the factory is gone logs again.
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Zu::Utility::HapticControllerZu>();
    EXPECT_NE(dynamic_cast<DesktopHapticPlayer*>(&second->HapticPlayer()), nullptr);
    level.hub().settingsManager = nullptr;
}

}  // namespace
}  // namespace TwirlTests
