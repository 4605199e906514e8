/*
 * Checks how the audio manager sets mixer parameters from stored switches, settings and level
 * events. The fixture prepares the store, settings, sound table and mixer; Start then brings the
 * manager up, and the tests let frames pass and read the parameters back. Sixty frames make one
 * second, so frame counts stand for fade times. Volume switches fade over half a second and the
 * music's low-pass over one second, both in real time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "tests/game/audio/AudioRig.h"

namespace {

using namespace AudioRig;

// Values a fade of `duration` seconds from `from` to `to` has `elapsed`
// seconds in, with the tween library's default ease.
float Faded(float from, float to, float elapsed, float duration) {
    // The share of time gone must lie between 0 and 1. For 0 to -80 at 0.25 s of 0.5 s, the ease
    // is taken at 0.5 and scales the distance of -80.
    return from + (to - from) * Engine::EaseValue(Engine::kDefaultEase, elapsed / duration);
}

// --- start-up -------------------------------------------------------------

struct StoredSwitches {
    // An empty value leaves the key out of the store, which is a different case from a stored 0.
    std::optional<int> soundFx;
    std::optional<int> music;
    // The volumes expected after the start: 0 leaves the group at full level and -80 is off.
    float soundVolume;
    float musicVolume;
};

// GoogleTest finds this by its name and argument type, and uses it to show the parameter in
// readable form when a case fails.
void PrintTo(const StoredSwitches& s, std::ostream* os) {
    *os << "SoundFxState " << (s.soundFx ? std::to_string(*s.soundFx) : "absent") << ", MusicState "
        << (s.music ? std::to_string(*s.music) : "absent");
}

class StartUpVolumes : public AudioTest, public ::testing::WithParamInterface<StoredSwitches> {};

TEST_P(StartUpVolumes, FollowTheStoredSwitchesAtOnceWithTheMusicMuffled) {
    // The switches have to be in the store before Start, because the first volumes are taken from
    // them.
    if (GetParam().soundFx) Store().SetInt("SoundFxState", *GetParam().soundFx);
    if (GetParam().music) Store().SetInt("MusicState", *GetParam().music);
    Start();
    EXPECT_EQ(SoundVolume(), GetParam().soundVolume);
    EXPECT_EQ(MusicVolume(), GetParam().musicVolume);
    EXPECT_EQ(MusicLowpass(), AudioManager::kLowpassMuffled);
    // 90 frames are 1.5 s, longer than the switch and low-pass fades, so a value that was merely
    // on its way would have moved by now.
    Frames(90);
    EXPECT_EQ(SoundVolume(), GetParam().soundVolume) << "set, not faded";
    EXPECT_EQ(MusicLowpass(), AudioManager::kLowpassMuffled);
}

// Missing keys count as on. Of the stored values just 1 is on here: 2 and -1 both give -80, the
// same as 0.
INSTANTIATE_TEST_SUITE_P(Switches, StartUpVolumes,
                         ::testing::Values(StoredSwitches{std::nullopt, std::nullopt, 0.0f, 0.0f},
                                           StoredSwitches{1, 1, 0.0f, 0.0f},
                                           StoredSwitches{0, 1, -80.0f, 0.0f},
                                           StoredSwitches{1, 0, 0.0f, -80.0f},
                                           StoredSwitches{2, -1, -80.0f, -80.0f}));

TEST_F(AudioTest, MakesOneSourcePerSoundAndOnlyOnce) {
    Start();
    EXPECT_EQ(manager->gameObject().GetComponents<Engine::AudioSource>().size(), table.audioData.size());
    // The table is indexed by the numeric value of the sound id, so its entries have to be in that
    // order.
    const Engine::AudioSource* music = table.audioData[static_cast<int>(AudioID::Music)].Source();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(music->outputAudioMixerGroup(), groups.music);
    EXPECT_EQ(music->clip(), table.audioData[static_cast<int>(AudioID::Music)].Clip());
    for (AudioID id : {AudioID::Put, AudioID::Throw, AudioID::ButtonClick, AudioID::Pop}) {
        const Engine::AudioSource* source = table.audioData[static_cast<int>(id)].Source();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->outputAudioMixerGroup(), groups.sound);
        EXPECT_FALSE(source->loop());
        EXPECT_EQ(source->volume(), kEffectVolume);
    }

    // A second Initialize must reuse the sources, or the object would carry two for a sound.
    manager->Initialize();
    EXPECT_EQ(manager->gameObject().GetComponents<Engine::AudioSource>().size(), table.audioData.size());
}

TEST_F(AudioTest, InitializingAgainSetsTheVolumesAndMuffleAnew) {
    Start();
    Raise(EventTypes::LevelStart);
    // Stops halfway through the one-second opening fade, so there is a running tween for
    // Initialize to end.
    Frames(30);
    Store().SetInt("SoundFxState", 0);
    // The store was written directly, behind the settings' back. They must read it again before
    // the manager does, or it would apply the old switch.
    settings.Initialize();
    manager->Initialize();
    EXPECT_EQ(SoundVolume(), -80.0f);
    EXPECT_EQ(MusicLowpass(), AudioManager::kLowpassMuffled);
    // The fade had half a second left, so a full second would show it if it were still running.
    Frames(60);
    EXPECT_EQ(MusicLowpass(), AudioManager::kLowpassMuffled) << "the LevelStart fade was stopped";
}

TEST_F(AudioTest, RegistersOnceForEachLevelEvent) {
    Start();
    for (EventTypes type : {EventTypes::LevelStart, EventTypes::LevelFail, EventTypes::LevelSuccess,
                            EventTypes::OnRestartClick, EventTypes::LevelLoaded, EventTypes::OnPause,
                            EventTypes::OnResume})
        EXPECT_EQ(Bus().HandlerCount(type), 1u) << static_cast<int>(type);
    // A level's end must not take the manager's handlers away, since the next level needs them
    // again.
    Raise(EventTypes::LevelFinish);
    EXPECT_EQ(Bus().HandlerCount(EventTypes::LevelStart), 1u) << "a manager's registrations are permanent";
}

// --- the switches' fades ----------------------------------------------------

struct Channel {
    const char* name;
    const char* parameter;
    const char* key;
    // Goes through the settings as the game's switch does, so storing the state and starting the
    // fade are tested together.
    std::function<void(Zu::Managers::SettingsManager&, bool)> flip;
};

void PrintTo(const Channel& c, std::ostream* os) { *os << c.name; }

// Runs the same fade tests for sound and music; the parameter supplies the switch, the mixer value
// and the store key.
class SwitchFade : public AudioTest, public ::testing::WithParamInterface<Channel> {
protected:
    float Value() { return Parameter(GetParam().parameter); }
    void Flip(bool on) { GetParam().flip(settings, on); }
};

TEST_P(SwitchFade, OffFadesToMinus80OverHalfASecondOfRealTime) {
    Start();
    // Stopped game time would hold the fade if it used that clock.
    Engine::Time::SetTimeScale(0.0f);  // as under the settings panel
    Flip(false);
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(Store().GetInt(GetParam().key, -1), 0);
    EXPECT_EQ(Value(), 0.0f) << "a fade, not a jump";
    // 15 frames are 0.25 s, half of the fade. After 29 frames the value must still be above -80,
    // and the 30th must land on it exactly.
    Frames(15);
    EXPECT_NEAR(Value(), Faded(0.0f, -80.0f, 0.25f, 0.5f), 0.01f);
    Frames(14);
    EXPECT_GT(Value(), -80.0f);
    Frames(1);
    EXPECT_EQ(Value(), -80.0f);

    Flip(true);
    EXPECT_EQ(Store().GetInt(GetParam().key, -1), 1);
    Frames(30);
    EXPECT_EQ(Value(), 0.0f);
}

TEST_P(SwitchFade, OnAgainMidFadeTurnsBackFromWhereItHadGot) {
    Start();
    Flip(false);
    Frames(12);
    const float reached = Value();
    // These two guards make sure the fade is truly under way; at either end, turning back would
    // prove nothing.
    ASSERT_LT(reached, -1.0f);
    ASSERT_GT(reached, -79.0f);

    Flip(true);
    float last = reached;
    for (int frame = 0; frame < 29; ++frame) {
        Frames(1);
        // The value must not drop at any frame on the way up, which would happen if the old fade
        // were still pulling it down.
        EXPECT_GE(Value(), last) << "frame " << frame;
        last = Value();
    }
    EXPECT_LT(Value(), 0.0f);
    // The way back starts at the value reached and takes the full half second, not just the 0.2 s
    // already spent.
    EXPECT_NEAR(Value(), Faded(reached, 0.0f, 29.0f / 60.0f, 0.5f), 0.01f);
    Frames(1);
    EXPECT_EQ(Value(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, SwitchFade,
    ::testing::Values(Channel{"Sound", GameMixer::kSoundVolume, "SoundFxState",
                              [](Zu::Managers::SettingsManager& s, bool on) { s.SetSoundFx(on); }},
                      Channel{"Music", GameMixer::kMusicVolume, "MusicState",
                              [](Zu::Managers::SettingsManager& s, bool on) { s.SetMusic(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, SettingAtOnceStopsARunningFadeWhereItIs) {
    Start();
    settings.SetSoundFx(false);
    Frames(10);
    // With no duration the value is set at once. The running fade must end too, or its next frame
    // would overwrite -20.
    manager->SetSoundVolume(-20.0f);
    EXPECT_EQ(SoundVolume(), -20.0f);
    Frames(60);
    EXPECT_EQ(SoundVolume(), -20.0f);
}

TEST_F(AudioTest, EachParameterFadesOnItsOwn) {
    Start();
    // Three fades of different lengths overlap, and the longest ends at 60 frames. If they shared
    // one tween, starting the next would stop the one before it short of its target.
    manager->SetSoundVolume(-40.0f, 0.5f);
    manager->SetMusicVolume(-10.0f, 1.0f);
    manager->SetMusicLowpass(2000.0f, 0.25f);
    Frames(60);
    EXPECT_EQ(SoundVolume(), -40.0f);
    EXPECT_EQ(MusicVolume(), -10.0f);
    EXPECT_EQ(MusicLowpass(), 2000.0f);
}

// --- the low-pass through a level -----------------------------------------

struct LevelScript {
    const char* name;
    std::vector<EventTypes> events;  // each followed by a second and a bit
    float lowpass;
};

void PrintTo(const LevelScript& s, std::ostream* os) { *os << s.name; }

class LowpassFollowsTheLevel : public AudioTest, public ::testing::WithParamInterface<LevelScript> {};

TEST_P(LowpassFollowsTheLevel, AfterEachStep) {
    Start();
    for (EventTypes type : GetParam().events) {
        Raise(type);
        // 66 frames are 1.1 s, so the one-second fade of this event has ended before the next
        // event comes.
        Frames(66);
    }
    EXPECT_EQ(MusicLowpass(), GetParam().lowpass);
}

using E = EventTypes;
constexpr float kMuffled = AudioManager::kLowpassMuffled;
constexpr float kOpen = AudioManager::kLowpassOpen;

// Pause and resume move the filter only while a level is being played. LevelLoaded ends that state
// without touching the filter: after LevelStart and LevelLoaded it is open, and a pause then
// leaves it open. Success muffles it, and the next LevelStart opens it again.
INSTANTIATE_TEST_SUITE_P(
    Scripts, LowpassFollowsTheLevel,
    ::testing::Values(LevelScript{"MenusAreMuffled", {}, kMuffled},
                      LevelScript{"PlayOpens", {E::LevelStart}, kOpen},
                      LevelScript{"PauseBeforePlayChangesNothing", {E::OnPause}, kMuffled},
                      LevelScript{"ResumeBeforePlayChangesNothing", {E::OnResume}, kMuffled},
                      LevelScript{"PauseInPlayMuffles", {E::LevelStart, E::OnPause}, kMuffled},
                      LevelScript{"ResumeInPlayOpens", {E::LevelStart, E::OnPause, E::OnResume}, kOpen},
                      LevelScript{"FailMuffles", {E::LevelStart, E::LevelFail}, kMuffled},
                      LevelScript{"SuccessMuffles", {E::LevelStart, E::LevelSuccess}, kMuffled},
                      LevelScript{"RestartClickMuffles", {E::LevelStart, E::OnRestartClick}, kMuffled},
                      LevelScript{"LoadingKeepsTheFilter", {E::LevelStart, E::LevelLoaded}, kOpen},
                      LevelScript{"PauseAfterLoadingChangesNothing", {E::LevelStart, E::LevelLoaded, E::OnPause},
                                  kOpen},
                      LevelScript{"NextLevelPlayOpensAgain",
                                  {E::LevelStart, E::LevelSuccess, E::LevelLoaded, E::OnPause, E::LevelStart},
                                  kOpen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, LowpassFadesOverOneSecondOfRealTime) {
    Start();
    Raise(EventTypes::LevelStart);
    // Set after the event, so the fade has to go on although game time has stopped.
    Engine::Time::SetTimeScale(0.0f);
    Frames(30);
    // 30 frames are half of the one-second fade. The 59th must still be below the target and the
    // 60th exactly on it.
    EXPECT_NEAR(MusicLowpass(), Faded(kMuffled, kOpen, 0.5f, 1.0f), 0.5f);
    Frames(29);
    EXPECT_LT(MusicLowpass(), kOpen);
    Frames(1);
    EXPECT_EQ(MusicLowpass(), kOpen);
}

TEST_F(AudioTest, PauseDuringTheOpeningFadeTurnsBackFromWhereItGot) {
    Start();
    Raise(EventTypes::LevelStart);
    Frames(30);
    const float reached = MusicLowpass();
    Raise(EventTypes::OnPause);
    // One frame after the pause the value must not have gone up, nor have jumped down to the
    // muffled end.
    Frames(1);
    EXPECT_LE(MusicLowpass(), reached);
    EXPECT_GT(MusicLowpass(), kMuffled);
    Frames(60);
    EXPECT_EQ(MusicLowpass(), kMuffled);
}

TEST_F(AudioTest, MusicFreqHighOpensTheFilterWhenCalled) {
    Start();
    // Called directly with a null argument and with no level running, so these handlers depend
    // neither on the event's data nor on the state of play.
    manager->MusicFreqHigh(nullptr);
    Frames(60);
    EXPECT_EQ(MusicLowpass(), kOpen);
    manager->MusicFreqLow(nullptr);
    Frames(60);
    EXPECT_EQ(MusicLowpass(), kMuffled);
}

TEST_F(AudioTest, AFadeEndsSilentlyWithTheManager) {
    Start();
    manager->SetSoundVolume(-80.0f, 1.0f);
    Frames(30);
    // The manager goes while its fade is halfway. The tween must end with it, without error and
    // without moving the volume any further.
    Engine::Destroy(&manager->gameObject());
    Frames(1);  // the object goes at the end of this frame
    // Read after the frame in which the object goes, because the fade may still take a step during
    // that frame.
    const float reached = SoundVolume();
    ASSERT_GT(reached, -80.0f);
    // The fade had about half a second left, so a full second would reveal any further change.
    Frames(60);
    EXPECT_EQ(SoundVolume(), reached);
}

}  // namespace
