/*
 * Checks how level data is chosen from the player's stored progress, how the task pictures are
 * looked up, which defaults new data carries, and how a level registers its references and warms
 * its pools. The data tests build a bare DataManager and change the store between calls, so
 * GetLevelData has to read the stored values afresh at each call. The later tests start a whole
 * BoardLevel and compare its state before and after Start.
 */
#include <memory>

#include <gtest/gtest.h>

#include "board/DataManager.h"
#include "board/GameClassesReferences.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerStore.h"
#include "framework/pool/PoolingManager.h"
#include "tests/support/BoardLevel.h"
#include "tests/support/Harness.h"

namespace {

// With five levels the index is the stored number mod 5, so 7 gives 2, 5 gives 0 and 12 gives 2.
// The differing move counts tell the levels apart.
TEST(DataManagerLevels, TheStoredLevelWrapsAroundTheLevelList) {
    Engine::Harness harness;
    DataManager* data = Engine::GameObject::Create("Data")->AddComponent<DataManager>();
    for (int i = 0; i < 5; ++i) {
        data->LevelDatas.push_back(std::make_shared<LevelData>());
        data->LevelDatas.back()->MoveCount = 10 + i;
    }
    // This has to come before the loop, which leaves a stored level behind.
    EXPECT_EQ(data->GetLevelData()->MoveCount, 10) << "no stored level plays the first";
    for (auto [stored, index] : {std::pair{7, 2}, std::pair{4, 4}, std::pair{5, 0}, std::pair{12, 2}}) {
        harness.store().SetInt("Level", stored);
        EXPECT_EQ(data->GetLevelData(), data->LevelDatas[index].get()) << "stored " << stored;
    }
}

// Past the first pass the stored order decides: the data is that of the
// level the level manager loads, levels[Level mod N] mod the level count.
TEST(DataManagerLevels, TheStoredOrderPicksTheLevelInTheLoop) {
    Engine::Harness harness;
    DataManager* data = Engine::GameObject::Create("Data")->AddComponent<DataManager>();
    for (int i = 0; i < 5; ++i) data->LevelDatas.push_back(std::make_shared<LevelData>());
    struct Case {
        int stored;
        const char* list;
        int index;
    };
    // Stored 5 with three entries: 5 mod 3 = 2 picks entry 3, and 3 mod 5 stays 3. Stored 3 is
    // below the level count yet still goes through its list: 3 mod 2 = 1 picks 9, and 9 mod 5 = 4.
    // An empty or unreadable list falls back to the stored number mod 5, so 4 gives 4 and 7 gives
    // 2.
    for (const Case& c : {Case{5, R"({"levels":[4,2,3]})", 3}, Case{6, R"({"levels":[4,2,3]})", 4},
                          Case{7, R"({"levels":[4,2,3]})", 2}, Case{3, R"({"levels":[1,9]})", 4},
                          Case{4, R"({"levels":[]})", 4}, Case{7, "not json", 2}}) {
        harness.store().SetInt("Level", c.stored);
        harness.store().SetString("LevelList", c.list);
        EXPECT_EQ(data->GetLevelData(), data->LevelDatas[c.index].get()) << "stored " << c.stored << " " << c.list;
    }
}

TEST(DataManagerLevels, InitializeBuildsTheTaskPictures) {
    Engine::Harness harness;
    DataManager* data = Engine::GameObject::Create("Data")->AddComponent<DataManager>();
    data->TaskData = std::make_shared<TaskData>();
    // The two lists are paired by position: the first candy gets the first picture, the second
    // candy the second.
    data->TaskData->TargetCandyObjects = {CandyObjectType::RedCandy, CandyObjectType::BoxOneSpecialTaskCandy};
    data->TaskData->TargetCandyObjectTaskSpriteData = {TaskSpriteData{nullptr, glm::vec4(1, 0, 0, 1), true},
                                                       TaskSpriteData{nullptr, glm::vec4(0.5f), false}};
    data->Initialize();
    const TaskSpriteData* box = data->TaskData->GetCandyTaskSpriteData(CandyObjectType::BoxOneSpecialTaskCandy);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->SphereBG);
    EXPECT_EQ(data->TaskData->GetCandyTaskSpriteData(CandyObjectType::RedCandy)->SpriteColor, glm::vec4(1, 0, 0, 1));
    // A candy that is not among the targets yields null, not a default picture.
    EXPECT_EQ(data->TaskData->GetCandyTaskSpriteData(CandyObjectType::BlueCandy), nullptr);
    // Both lists shrink together to stay paired. The lookup must then be rebuilt with
    // SetDictionary, and the removed candy must not linger from the earlier build.
    data->TaskData->TargetCandyObjects.pop_back();
    data->TaskData->TargetCandyObjectTaskSpriteData.pop_back();
    data->TaskData->SetDictionary();
    EXPECT_EQ(data->TaskData->GetCandyTaskSpriteData(CandyObjectType::BoxOneSpecialTaskCandy), nullptr)
        << "built anew";
}

TEST(DataDefaults, NewAssetsStartWithTheirDefaults) {
    const LevelData level;
    EXPECT_EQ(level.MoveCount, 50);
    EXPECT_EQ(level.ColorCount, 4);
    EXPECT_EQ(level.MoveConvertSpecialCount, 5);
    // Without a start layout the pointer is null, so code that reads it has to allow for that.
    EXPECT_EQ(level.BoardStartInfo, nullptr);
    const MatchData match;
    EXPECT_EQ(match.MinMatchCount, 4);
    const WinGameRewardData reward;
    EXPECT_EQ(reward.MoveConvertSpecialCount, 5);
    EXPECT_FLOAT_EQ(reward.MoveConvertSpecialWaitTime, 0.15f);
    EXPECT_EQ(reward.SpecialCandyCoinValue, 10);
}

TEST(GameClassesReferencesAccess, TheLevelsReferencesFindItsBoardComponentsAndData) {
    TwirlTests::BoardLevel level;
    level.Start();
    GameClassesReferences* refs = GameClassesReferences::Instance();
    // An assertion, because the lines below dereference refs.
    ASSERT_EQ(refs, &level.refs());
    EXPECT_EQ(refs->Board, &level.board());
    EXPECT_EQ(refs->BoardFillManager, &level.fill());
    EXPECT_EQ(refs->BoardStartCreator, level.creator());
    EXPECT_EQ(refs->LevelData, &level.levelData());
    // This reference stays null even on a started level.
    EXPECT_EQ(refs->BoardSpecialCandyMoveController, nullptr);
}

// Registration goes to the first live instance, and a later MakeInstance does not displace it.
// Destroying the first clears the slot but does not promote the second, which has to call
// MakeInstance again.
TEST(GameClassesReferencesAccess, AnotherLevelRegistersOnlyOnceTheFirstIsGone) {
    TwirlTests::BoardLevel level;
    level.Start();
    auto* second = Engine::GameObject::Create("Next level refs")->AddComponent<GameClassesReferences>();
    second->MakeInstance();
    EXPECT_EQ(GameClassesReferences::Instance(), &level.refs()) << "a live instance stays registered";
    // Immediate destruction, since the next line expects the slot to be empty without a frame in
    // between.
    Engine::DestroyImmediate(&level.levelRoot());
    EXPECT_EQ(GameClassesReferences::Instance(), nullptr);
    second->MakeInstance();
    EXPECT_EQ(GameClassesReferences::Instance(), second);
}

TEST(LevelInitialisation, PreWarmsTheExplosionEffectsAndTheRocketBullet) {
    TwirlTests::BoardLevel level;
    Zu::Managers::PoolingManager& pool = level.pool();
    // The counts are taken before Start, so that what follows measures the level's start alone and
    // does not depend on the pool sizes.
    const std::size_t fx = pool.QueuedCount(PoolID::NodeExplosionFx);
    const std::size_t bombFx = pool.QueuedCount(PoolID::BombExplosion);
    const std::size_t bullets = pool.QueuedCount(PoolID::RocketBullet);
    level.Start();
    EXPECT_EQ(pool.QueuedCount(PoolID::NodeExplosionFx), fx - 1) << "playing far away";
    EXPECT_EQ(pool.QueuedCount(PoolID::BombExplosion), bombFx - 1);
    EXPECT_EQ(pool.QueuedCount(PoolID::RocketBullet), bullets) << "taken and handed straight back";
    // One second is enough for both effects to finish and go back to their queues, which restores
    // the counts taken at the beginning.
    level.RunFor(1.0);
    EXPECT_EQ(pool.QueuedCount(PoolID::NodeExplosionFx), fx) << "effects return when they finish";
    EXPECT_EQ(pool.QueuedCount(PoolID::BombExplosion), bombFx);
}

}  // namespace
