/*
 * Covers two layers above the key-value store: the vibration, sound and music switches, and a
 * table of named preferences. The settings tests boot a hub with a recording audio manager and a
 * vibration listener, so a switch can be checked through its getter, its stored value and the fade
 * or event it causes. SettingsManager reads the stored state in Initialize, so each test calls
 * that before using the switches. The PlayerPrefsManager tests need no hub, just a world with its
 * store.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/IAudioVolumes.h"
#include "framework/events/BoolArgs.h"
#include "framework/prefs/PlayerPrefsManager.h"
#include "framework/prefs/SettingsManager.h"
#include "tests/framework/HubHarness.h"

namespace {

using Zu::Managers::SettingsManager;
using Zu::Managers::Events::BoolArgs;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventTypes;

struct Fade {
    std::string channel;
    float volume;
    float duration;
    // Lets whole sequences of fades be compared at once; the floats have to match exactly.
    bool operator==(const Fade&) const = default;
};

// Records the fades the settings ask of the audio manager.
struct RecordingAudio : Zu::Managers::IAudioVolumes {
    void Initialize() override {}
    void SetSoundVolume(float volume, float duration) override { fades.push_back({"sound", volume, duration}); }
    void SetMusicVolume(float volume, float duration) override { fades.push_back({"music", volume, duration}); }
    std::vector<Fade> fades;
};

class SettingsTest : public TwirlTests::HubTest {
protected:
    SettingsTest() {
        Boot([&](Zu::Managers::MainManager& h) { h.audioManager = &audio; });
        // Subscribed before a test calls settings.Initialize, which announces the vibration state
        // itself; a later registration would miss that first event.
        vibration.react = [&](EventArgs* args) { announced.push_back(dynamic_cast<BoolArgs&>(*args).value); };
        Bus().Register(EventTypes::VibrationChange, vibration.handler(), false);
    }

    SettingsManager settings;
    RecordingAudio audio;
    std::vector<std::string> log;
    // Constructed from log, so it has to stay declared below it.
    TwirlTests::Listener vibration{log, "vibration"};
    std::vector<bool> announced;
};

TEST_F(SettingsTest, EmptyStoreReadsAllOnAndWritesNothing) {
    settings.Initialize();
    EXPECT_TRUE(settings.VibOn());
    EXPECT_TRUE(settings.SoundFx());
    EXPECT_TRUE(settings.Music());
    // The switches read as on because the keys are absent, and reading them must not create the
    // keys.
    for (const char* key : {"VibrationState", "SoundFxState", "MusicState"}) EXPECT_FALSE(Store().HasKey(key)) << key;
    // Initialize announces vibration once, but it asks for no fade of sound or music.
    EXPECT_EQ(announced, std::vector<bool>{true});
    EXPECT_TRUE(audio.fades.empty());
}

struct StoredSwitch {
    int stored;
    bool on;
};

class StoredSwitchTest : public SettingsTest, public ::testing::WithParamInterface<StoredSwitch> {};

TEST_P(StoredSwitchTest, OnlyOneReadsOn) {
    // Stored before Initialize, since that is when the switches take their state.
    for (const char* key : {"VibrationState", "SoundFxState", "MusicState"}) Store().SetInt(key, GetParam().stored);
    settings.Initialize();
    EXPECT_EQ(settings.VibOn(), GetParam().on);
    EXPECT_EQ(settings.SoundFx(), GetParam().on);
    EXPECT_EQ(settings.Music(), GetParam().on);
    EXPECT_EQ(announced, std::vector<bool>{GetParam().on});
    EXPECT_EQ(Store().GetInt("MusicState", -1), GetParam().stored) << "an odd value is not corrected";
}

// Only 1 counts as on. The values 2 and -1 are there because a plain non-zero test would wrongly
// accept them.
INSTANTIATE_TEST_SUITE_P(Values, StoredSwitchTest,
                         ::testing::Values(StoredSwitch{1, true}, StoredSwitch{0, false}, StoredSwitch{2, false},
                                           StoredSwitch{-1, false}));

TEST_F(SettingsTest, SoundAndMusicSwitchesStoreThenFade) {
    settings.Initialize();
    settings.SetSoundFx(false);
    EXPECT_EQ(Store().GetInt("SoundFxState", -1), 0);
    EXPECT_FALSE(settings.SoundFx());
    settings.SetSoundFx(true);
    EXPECT_EQ(Store().GetInt("SoundFxState", -1), 1);
    settings.SetMusic(false);
    EXPECT_EQ(Store().GetInt("MusicState", -1), 0);
    EXPECT_FALSE(settings.Music());
    settings.SetMusic(true);
    EXPECT_EQ(Store().GetInt("MusicState", -1), 1);
    // Switching off fades to -80 and switching on fades to 0, each with a duration of 0.5, in the
    // order of the four calls above.
    EXPECT_EQ(audio.fades, (std::vector<Fade>{{"sound", -80.0f, 0.5f},
                                              {"sound", 0.0f, 0.5f},
                                              {"music", -80.0f, 0.5f},
                                              {"music", 0.0f, 0.5f}}));
}

TEST_F(SettingsTest, ChangeVibStoresAndAnnounces) {
    settings.Initialize();
    settings.ChangeVib(false);
    EXPECT_FALSE(settings.VibOn());
    EXPECT_EQ(Store().GetInt("VibrationState", -1), 0);
    settings.ChangeVib(true);
    EXPECT_EQ(Store().GetInt("VibrationState", -1), 1);
    // The leading true is the announcement made by Initialize; false and true come from the two
    // ChangeVib calls.
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));
}

using Zu::Managers::PlayerPrefsManager;

TEST(PlayerPrefsManager, InitializeLoadsStoredValuesOrDefaultsAndStoresThem) {
    Engine::World world;
    // Stored beforehand while int1 is not, so a single Initialize shows both a stored value being
    // kept and a default being taken.
    world.store().SetString("string1", "kept");
    PlayerPrefsManager prefs;
    prefs.IntPrefs.resize(1);
    prefs.IntPrefs[0].PrefName = "int1";
    prefs.IntPrefs[0].DefaultValue = 5;
    prefs.StringPrefs.resize(1);
    prefs.StringPrefs[0].PrefName = "string1";
    prefs.StringPrefs[0].DefaultValue = "default";

    prefs.Initialize();
    EXPECT_EQ(prefs.GetInt(Zu::Managers::PrefIntID::int1), 5);
    // The fallback of -1 differs from the default of 5, so reading 5 proves that Initialize wrote
    // the default to the store.
    EXPECT_EQ(world.store().GetInt("int1", -1), 5);
    EXPECT_EQ(prefs.GetString(Zu::Managers::PrefStringID::string1), "kept");

    prefs.SetInt(Zu::Managers::PrefIntID::int1, 9);
    EXPECT_EQ(world.store().GetInt("int1", -1), 9);
    // Written directly to the store, past the table, so the two now disagree: the store holds 1
    // and the table 9.
    world.store().SetInt("int1", 1);
    EXPECT_EQ(prefs.GetInt(Zu::Managers::PrefIntID::int1), 9) << "getters do not read the store again";
}

TEST(PlayerPrefsManager, TheFirstTableToInitialiseStaysRegisteredWhileItLives) {
    Engine::World world;
    {
        // Both tables die at the end of this inner scope, second before first, as locals are
        // destroyed in reverse order. After that the static pointer must be null and not refer to
        // a dead table.
        PlayerPrefsManager first;
        PlayerPrefsManager second;
        first.Initialize();
        second.Initialize();
        EXPECT_EQ(PlayerPrefsManager::Instance, &first);
    }
    EXPECT_EQ(PlayerPrefsManager::Instance, nullptr);
    PlayerPrefsManager third;
    // The registration is free again, so a table that initialises later can take it.
    third.Initialize();
    EXPECT_EQ(PlayerPrefsManager::Instance, &third);
}

}  // namespace
