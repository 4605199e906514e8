#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/events/EventTypes.h"
#include "tests/framework/scenes/LevelFlow.h"

namespace {

using Strings = std::vector<std::string>;
using Zu::Managers::Events::EventTypes;

// Play pressed this many seconds of game time after start-up: within the
// first second the start-up's loader scene is still loaded beside the main
// menu when the next loader scene comes.
class LoaderRaceTest : public TwirlTests::LevelFlow, public ::testing::WithParamInterface<double> {
protected:
    long Heard(const std::string& line) const { return std::count(heard.begin(), heard.end(), line); }
};

TEST_P(LoaderRaceTest, PlayAtAnyTimeLeavesOnlyTheLevelAndEachLoaderAnnouncesItsFinish) {
    Author(3);
    Boot();
    RunFor(GetParam());
    ASSERT_EQ(Heard("LevelLoaded MainMenuScene"), 1) << "the menu is up";
    Raise(EventTypes::PlayButtonClick);
    Raise(EventTypes::LevelRestart);
    RunFor(3.0);
    EXPECT_EQ(Loaded(), Strings{"Level0"});
    EXPECT_EQ(Heard("LevelLoaded LevelScene"), 1);
    EXPECT_EQ(Heard("LoadSceneFinish"), 2) << "one per loader scene";
    EXPECT_EQ(heard.back(), "LoadSceneFinish") << "the level's own loader finishes last";

    // The next change still works the same way.
    Raise(EventTypes::LevelRestart);
    RunFor(0.3);
    Raise(EventTypes::LevelRestart);
    RunFor(3.0);
    EXPECT_EQ(Loaded(), Strings{"Level0"});
}

INSTANTIATE_TEST_SUITE_P(TapTimes, LoaderRaceTest, ::testing::Values(0.05, 0.3, 0.5, 0.65, 0.8, 0.95, 1.1, 2.0));

}  // namespace
