/*
 * Drives the settings overlay through taps on the real menu and watches what it does to the rest
 * of the game. A tap on a button or switch leads to events on the bus, which the recorder keeps in
 * order, to volume fades, which VolumeProbe notes in place of the audio manager, and to keys in
 * the player store. Opening and closing also ease the global time scale, so the tests step the
 * harness and compare game time with real time. The fixture boots the menu and lets the loading
 * screen pass before each test; the last test boots its own rig, because it needs stored values
 * first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/PlayerStore.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/IAudioVolumes.h"
#include "tests/game/ui/MenuRig.h"
#include "tests/support/EventRecorder.h"
#include "ui/panels/LoadingPanel.h"
#include "ui/panels/SettingsPanel.h"
#include "ui/widgets/ZuToggle.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;
using Zu::Managers::Menu::SettingsPanel;

// Notes the volume fades the settings ask of the audio manager.
class VolumeProbe : public Zu::Managers::IAudioVolumes {
public:
    // One request for a fade: music tells the two setters apart, since both write to the same
    // list.
    struct Fade {
        bool music;
        float volume;
        float duration;
    };
    void Initialize() override {}
    void SetSoundVolume(float volume, float duration) override { fades.push_back({false, volume, duration}); }
    void SetMusicVolume(float volume, float duration) override { fades.push_back({true, volume, duration}); }
    std::vector<Fade> fades;
};

class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }

    void Boot() {
        Engine::World& world = rig.harness.world();
        world.BeginConstruction();
        rig.Boot();
        // The probe has to be in place before EndConstruction, so that whatever wakes there
        // already finds it as the audio manager.
        rig.hub->audioManager = &volumes;
        world.EndConstruction();
        // Listens from here on, so events raised during the boot itself are not kept. The restart
        // test compares the whole list, so the second run below must not raise any of these six
        // either.
        recorder = std::make_unique<EventRecorder>(
            rig.Bus(), std::initializer_list<EventTypes>{EventTypes::OnPause, EventTypes::OnResume,
                                                         EventTypes::OnRestartClick, EventTypes::LoadSceneStart,
                                                         EventTypes::LevelRestart, EventTypes::VibrationChange});
        rig.harness.RunFor(1.0);  // the loading screen fills and fades out
    }

    SettingsPanel& Settings() { return static_cast<SettingsPanel&>(*rig.menu->settingsPanel); }
    Engine::GameObject& Canvas() { return rig.menu->gameObject(); }
    void Tap(const std::string& name) { rig.Tap(Canvas(), name); }
    void OpenWithTheSettingsButton() {
        // The wait lasts 0.1 s longer than the ease, so callers start with the time scale at
        // exactly 0.
        Tap("SettingsButton");
        rig.harness.RunFor(SettingsPanel::kTimeScaleDuration + 0.1);
    }

    MenuRig rig;
    VolumeProbe volumes;
    std::unique_ptr<EventRecorder> recorder;
};

TEST_F(SettingsPanelTest, TheSettingsButtonOpensTheOverlayAndEasesTheGameToAStopInRealTime) {
    EXPECT_FALSE(Settings().gameObject().activeSelf());
    Tap("SettingsButton");
    EXPECT_EQ(recorder->Count(EventTypes::OnPause), 1);
    EXPECT_TRUE(Settings().animator->IsInState("Open"));

    const double start = Engine::Time::unscaledTime();
    rig.harness.RunFor(SettingsPanel::kTimeScaleDuration * 0.5);
    // The share of the ease that really passed, measured rather than taken as 0.5, because the
    // harness moves in whole frames. At 0.5 OutCirc gives about 0.87, which leaves a time scale
    // near 0.13.
    const float half = static_cast<float>((Engine::Time::unscaledTime() - start) / SettingsPanel::kTimeScaleDuration);
    EXPECT_NEAR(Engine::Time::timeScale(), 1.0f - Engine::EaseValue(Engine::Ease::OutCirc, half), 0.03f);
    rig.harness.RunFor(SettingsPanel::kTimeScaleDuration * 0.5 + 0.02);
    // An exact comparison: the ease has to land on 0, as any small rest would keep game time
    // creeping and fail the check below.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(MenuRig::Shown(Settings())) << "the fade ran while the game stopped";

    const double gameTime = Engine::Time::time();
    rig.harness.RunFor(1.0);
    EXPECT_EQ(Engine::Time::time(), gameTime) << "paused";
}

TEST_F(SettingsPanelTest, TheCloseButtonHidesTheOverlayAndEasesTheGameBack) {
    OpenWithTheSettingsButton();
    Tap("CloseButton");
    EXPECT_EQ(recorder->Count(EventTypes::OnResume), 1);
    EXPECT_TRUE(Settings().animator->IsInState("Close"));
    rig.harness.RunFor(SettingsPanel::kTimeScaleDuration * 0.5);
    EXPECT_GT(Engine::Time::timeScale(), 0.5f) << "OutCirc: most of the way back at half time";
    EXPECT_LT(Engine::Time::timeScale(), 1.0f);
    // The overlay stays active while it disappears, so the wait covers disappearTime on top of the
    // second half of the ease.
    rig.harness.RunFor(SettingsPanel::kTimeScaleDuration * 0.5 + Settings().disappearTime);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Settings().gameObject().activeSelf());
}

TEST_F(SettingsPanelTest, OpeningTwiceRestartsTheEaseTowardsAStop) {
    Settings().Open();
    rig.harness.RunFor(SettingsPanel::kTimeScaleDuration * 0.5);
    // About 0.13 at this point. The second Open must start from here: a restart from 1 would break
    // the first check below, a jump to the end the second.
    const float reached = Engine::Time::timeScale();
    Settings().Open();
    rig.harness.Step();
    EXPECT_LE(Engine::Time::timeScale(), reached);
    EXPECT_GT(Engine::Time::timeScale(), 0.0f) << "a fresh 0.3 s ease from where it stood";
    rig.harness.RunFor(SettingsPanel::kTimeScaleDuration);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // The pause event is raised on each Open, even when the overlay is open already.
    EXPECT_EQ(recorder->Count(EventTypes::OnPause), 2);
}

struct SwitchCase {
    const char* toggle;
    const char* key;
    bool musicFade;  // which volume fades; unused for vibration
    bool fades;
    int announced = 0;  // VibrationChange raises, for the switches that fade nothing
};

TEST_F(SettingsPanelTest, EachSwitchStoresItsKeyAndTheSoundSwitchesFadeTheirVolume) {
    const SwitchCase cases[] = {
        {"SoundToggle", "SoundFxState", false, true},
        {"MusicToggle", "MusicState", true, true},
        {"VibrationToggle", "VibrationState", false, false, 2},
        {"HintsToggle", "HintsState", false, false, 0},
    };
    OpenWithTheSettingsButton();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.toggle);
        // With nothing stored a switch starts on, so the first tap writes 0 and the second 1.
        for (const int expected : {0, 1}) {
            volumes.fades.clear();
            recorder->Clear();
            Tap(c.toggle);
            // The fallback of -1 tells a key that was never written from a stored 0.
            EXPECT_EQ(rig.harness.store().GetInt(c.key, -1), expected);
            if (c.fades) {
                // Exactly one fade for each tap, and a stop here if there is none, since the next
                // lines index the list.
                ASSERT_EQ(volumes.fades.size(), 1u);
                EXPECT_EQ(volumes.fades[0].music, c.musicFade);
                // Switching on fades to 0 and switching off to -80.
                EXPECT_EQ(volumes.fades[0].volume, expected ? 0.0f : -80.0f);
                EXPECT_EQ(volumes.fades[0].duration, 0.5f);
            } else {
                EXPECT_TRUE(volumes.fades.empty());
                // The settings store announces vibration, then the panel once more.
                EXPECT_EQ(recorder->Count(EventTypes::VibrationChange), c.announced);
            }
        }
    }
}

TEST_F(SettingsPanelTest, ASwitchSlidesItsKnobWhileTheGameIsPaused) {
    OpenWithTheSettingsButton();
    ZuToggle& sound = *Settings().soundToggle;
    auto& knob = Engine::UI::RectTransform::Of(sound.icon->gameObject());
    EXPECT_EQ(knob.anchoredPosition(), sound.enabledPosition);
    Tap("SoundToggle");
    // The time scale is 0 here, so the knob arrives only if its slide runs on real time.
    rig.harness.RunFor(sound.transitionDuration + 0.05);
    EXPECT_FALSE(sound.value);
    EXPECT_EQ(knob.anchoredPosition(), sound.disablePosition);
    EXPECT_EQ(sound.icon->color(), sound.passiveColor);
    EXPECT_EQ(sound.smallIcon->sprite(), sound.offIcon);
}

TEST_F(SettingsPanelTest, RestartStartsTheLoadingScreenAndBringsTheTimeBack) {
    OpenWithTheSettingsButton();
    Tap("SettingsRestartButton");
    // The order matters as well as the events: the tap has to start the loading before it resumes
    // the game, and both happen before another frame is stepped.
    std::vector<EventTypes> order;
    for (const EventRecorder::Entry& e : recorder->entries()) order.push_back(e.type);
    EXPECT_EQ(order, (std::vector<EventTypes>{EventTypes::OnPause, EventTypes::OnRestartClick,
                                              EventTypes::LoadSceneStart, EventTypes::OnResume}));
    EXPECT_TRUE(rig.menu->loadingPanel->gameObject().activeSelf());

    // If the time scale stayed at 0, the loading bar would stand still and LevelRestart would not
    // come.
    rig.harness.RunFor(SettingsPanel::kTimeScaleDuration + 0.05);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    rig.harness.RunFor(0.5);  // the bar fills in game time, now running again
    EXPECT_EQ(recorder->Count(EventTypes::LevelRestart), 1);
}

TEST_F(SettingsPanelTest, ThePrivacyAndRatingButtonsChangeNothing) {
    OpenWithTheSettingsButton();
    recorder->Clear();
    for (const char* link : {"PrivacyButton", "RatingButton"}) {
        SCOPED_TRACE(link);
        Tap(link);
        rig.harness.RunFor(0.5);
        EXPECT_TRUE(MenuRig::Shown(Settings()));
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    }
    EXPECT_TRUE(recorder->entries().empty());
    EXPECT_TRUE(volumes.fades.empty());
    // The taps did not land on a switch either, or its key would have been written.
    EXPECT_FALSE(rig.harness.store().HasKey("SoundFxState"));
}

// Uses no fixture, because SettingsPanelTest boots the menu in SetUp, before a test body could
// fill the store.
TEST(SettingsPanelSwitches, ShowTheStoredStateWithoutTellingAnyone) {
    MenuRig rig;
    rig.harness.store().SetInt("MusicState", 0);
    rig.harness.store().SetInt("VibrationState", 2);  // anything but 1 is off
    rig.harness.store().SetInt("HintsState", 0);
    rig.Boot();
    auto& settings = static_cast<SettingsPanel&>(*rig.menu->settingsPanel);
    // Its key is missing, and a missing key counts as on.
    EXPECT_TRUE(settings.soundToggle->value);
    EXPECT_FALSE(settings.musicToggle->value);
    EXPECT_FALSE(settings.vibToggle->value);
    ASSERT_NE(settings.hintsToggle, nullptr);
    EXPECT_FALSE(settings.hintsToggle->value);
    EXPECT_EQ(Engine::UI::RectTransform::Of(settings.musicToggle->icon->gameObject()).anchoredPosition(),
              settings.musicToggle->disablePosition);
    EXPECT_EQ(rig.harness.store().GetInt("SoundFxState", -1), -1) << "nothing written";
    // The odd value stays as it was: showing a switch as off does not rewrite its key to 0.
    EXPECT_EQ(rig.harness.store().GetInt("VibrationState", -1), 2);
}

}  // namespace
}  // namespace TwirlTests
