/*
 * Checks that GameMixer::Wire gives a fresh mixer two groups under the master and three readable
 * parameters, and that a second call on the same mixer leaves both groups and values alone.
 */
#include <gtest/gtest.h>

#include "audio/GameMixer.h"
#include "engine/audio/AudioMixer.h"

namespace {

using Zu::Managers::Audio::GameMixer;

TEST(GameMixer, PutsASoundAndAMusicGroupUnderTheMasterWithTheirParameters) {
    Engine::AudioMixer mixer;
    const GameMixer::Groups groups = GameMixer::Wire(mixer);
    ASSERT_NE(groups.sound, nullptr);
    ASSERT_NE(groups.music, nullptr);
    EXPECT_EQ(groups.sound->name(), "Sound");
    EXPECT_EQ(groups.music->name(), "Music");
    EXPECT_EQ(groups.sound->parent(), &mixer.master());
    EXPECT_EQ(groups.music->parent(), &mixer.master());

    // Starts at -1 so that the 0 expected below can only come from GetFloat writing it.
    float value = -1.0f;
    ASSERT_TRUE(mixer.GetFloat("SoundVolume", value));
    EXPECT_EQ(value, 0.0f);
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 0.0f);
    ASSERT_TRUE(mixer.GetFloat("MusicLowpass", value));
    EXPECT_EQ(value, Engine::AudioMixer::kOpenCutoffHz);
}

TEST(GameMixer, WiringAgainKeepsTheGroupsAndValues) {
    Engine::AudioMixer mixer;
    const GameMixer::Groups first = GameMixer::Wire(mixer);
    // Moves the cutoff after the first wiring; a second Wire that set its starting values again
    // would lose the 100.
    mixer.SetFloat("MusicLowpass", 100.0f);
    const GameMixer::Groups second = GameMixer::Wire(mixer);
    EXPECT_EQ(second.sound, first.sound);
    EXPECT_EQ(second.music, first.music);
    float value = 0.0f;
    mixer.GetFloat("MusicLowpass", value);
    EXPECT_EQ(value, 100.0f);
}

}  // namespace
