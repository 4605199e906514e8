/*
 * Checks saving a level against a copy of the assets. Each test edits its own copy of a loaded
 * level, saves it and then reads back what is on disk: through the loader after a good save, byte
 * for byte after a refused one.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/sim/LevelFileSave.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "framework/content/AssetsFolder.h"
#include "tests/support/AssetsCopy.h"

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LevelFileSaveTest : public ::testing::Test {
protected:
    LevelFileSaveTest() {
        // The path has to be set first, because LoadContent takes no argument and reads from the
        // folder set here.
        Zu::Data::AssetsFolder::SetPath(assets.Path());
        content = GameBoot::LoadContent();
    }
    ~LevelFileSaveTest() override { Zu::Data::AssetsFolder::SetPath({}); }

    LevelFile Copy(int index) const {
        LevelFile level = content->levels[index];
        // The LevelData is cloned because a level holds it by pointer; editing the copy must not
        // change content, which Save is also given.
        level.Data = std::make_shared<LevelData>(*level.Data);
        return level;
    }

    TwirlTests::AssetsCopy assets;
    std::shared_ptr<GameContent> content;
};

TEST_F(LevelFileSaveTest, ASavedLevelLoadsBackWithTheChange) {
    LevelFile level = Copy(3);
    level.Data->MoveCount = 17;
    ASSERT_EQ(LevelFileSave::Save(level, *content), "");
    const auto reloaded = GameBoot::LoadContent();
    EXPECT_EQ(reloaded->levels[3].Data->MoveCount, 17);
    EXPECT_EQ(reloaded->levels[3].Data->TaskInfos.size(), level.Data->TaskInfos.size());
    // After a successful save no file with .saving added to its name may be left beside the level.
    EXPECT_FALSE(std::filesystem::exists(LevelFileSave::PathOf(level).string() + ".saving"));
}

TEST_F(LevelFileSaveTest, ALevelTheLoaderRefusesIsNotWrittenAndTheLoadersMessageComesBack) {
    struct Case {
        const char* what;
        void (*spoil)(LevelFile&);
        const char* message;
    };
    const std::vector<Case> cases{
        {"no tasks", [](LevelFile& l) { l.Data->TaskInfos.clear(); }, "/TaskInfos: expected at least one task"},
        {"task without picture", [](LevelFile& l) { l.Data->TaskInfos[0].TargetCandyObjectType = CandyObjectType::ColorfulCandy; },
         "/TaskInfos/0/TargetCandyObjectType"},
        {"one colour", [](LevelFile& l) { l.Data->ColorCount = 1; }, "/ColorCount"},
        {"no moves", [](LevelFile& l) { l.Data->MoveCount = 0; }, "/MoveCount"},
    };
    for (const Case& c : cases) {
        // Index 2 is the level in Level3.json. A fresh copy per case keeps one spoiled field from
        // carrying over to the next.
        LevelFile level = Copy(2);
        const std::string before = Read(LevelFileSave::PathOf(level));
        c.spoil(level);
        const std::string message = LevelFileSave::Save(level, *content);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find("Level3.json"), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(Read(LevelFileSave::PathOf(level)), before) << c.what;
    }
}

}  // namespace
