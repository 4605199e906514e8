#include <string>

#include <gtest/gtest.h>

#include "tests/support/AssetsCopy.h"
#include "tests/support/TempDir.h"
#include "tests/support/TwirlProcess.h"

namespace {

// The deadlock of a 3 x 3 board with a box in its centre: both buttons
// closed from the start. The game refuses it before it opens, with the one
// line of a broken content file.
TEST(UnwinnableLevelBinaryTest, ALevelWithNoOpenButtonStopsTheGameWithStatusTwo) {
    TwirlTests::AssetsCopy assets;
    assets.WriteLevel("Level5", R"({
  "LineMaxCount": 3, "ColumnMaxCount": 3, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 20, "ColorCount": 4, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 10 } ],
  "BoardStartInfo": [ "...", ".Q.", "..." ]
})");
    Engine::TempDir scratch;
    const TwirlTests::TwirlProcess run = TwirlTests::TwirlProcess::Run(
        TWIRL_BINARY, scratch.Path() / "output.txt",
        {"--headless", "--frames", "10", "--assets", assets.Path().string(), "--data-dir",
         (scratch.Path() / "data").string()},
        {"HOME=" + scratch.Path().string()});
    ASSERT_TRUE(run.exited) << run.output;
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("levels/Level5.json: /BoardStartInfo: expected a rotate button open at the start"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
}

}  // namespace
