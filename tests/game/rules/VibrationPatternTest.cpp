/*
 * Checks the vibration patterns, lists of milliseconds in which buzzes and pauses alternate,
 * beginning and ending with a buzz, by comparing their total lengths and their number of buzzes.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "rules/VibrationPattern.h"

namespace {

// The sum includes the pauses, so it is the time the whole pattern takes.
int Length(HapticPreset preset) {
    const auto pattern = VibrationPattern::Of(preset);
    return std::accumulate(pattern.begin(), pattern.end(), 0);
}

// Buzzes sit at the even places: buzz, pause, buzz has three entries and (3 + 1) / 2 gives 2. An
// empty pattern gives 0.
int Pulses(HapticPreset preset) { return static_cast<int>((VibrationPattern::Of(preset).size() + 1) / 2); }

TEST(VibrationPattern, EveryPresetButNoneIsAShortBuzzThatEndsOnABuzz) {
    // Relies on None coming after all the real presets; one placed behind it would not be checked.
    for (int i = 0; i < static_cast<int>(HapticPreset::None); ++i) {
        const auto preset = static_cast<HapticPreset>(i);
        const auto pattern = VibrationPattern::Of(preset);
        ASSERT_FALSE(pattern.empty()) << i;
        EXPECT_EQ(pattern.size() % 2, 1u) << i << ": a trailing pause would only delay the next preset";
        for (int ms : pattern) EXPECT_GT(ms, 0) << i;
        // A turn plays one every few tenths of a second; longer would blur.
        EXPECT_LE(Length(preset), 250) << i;
    }
}

TEST(VibrationPattern, StrengthIsToldByLengthAndNotificationsByPulses) {
    EXPECT_LT(Length(HapticPreset::LightImpact), Length(HapticPreset::MediumImpact));
    EXPECT_LT(Length(HapticPreset::MediumImpact), Length(HapticPreset::HeavyImpact));
    EXPECT_LT(Length(HapticPreset::RigidImpact), Length(HapticPreset::SoftImpact));
    EXPECT_LE(Length(HapticPreset::Selection), Length(HapticPreset::LightImpact));
    EXPECT_EQ(Pulses(HapticPreset::Success), 2);
    EXPECT_EQ(Pulses(HapticPreset::Warning), 2);
    EXPECT_EQ(Pulses(HapticPreset::Failure), 3);
}

TEST(VibrationPattern, NoneAndUnknownValuesPlayNothing) {
    EXPECT_TRUE(VibrationPattern::Of(HapticPreset::None).empty());
    EXPECT_TRUE(VibrationPattern::Of(static_cast<HapticPreset>(10)).empty());
    EXPECT_TRUE(VibrationPattern::Of(static_cast<HapticPreset>(-1)).empty());
}

}  // namespace
