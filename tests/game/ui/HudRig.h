#pragma once
#include <memory>
#include <vector>

#include "board/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/store/PlayerStore.h"
#include "tests/game/ui/MenuRig.h"

namespace TwirlTests {

// The menu canvas of MenuRig under a hub that also holds level data: level 0
// asks for 10 red candies and 3 boxes, level 1 for 5 blue, 6 green and 2
// plates. Each task kind has its own picture; the boxes and plates show no
// backdrop sphere.
class HudRig {
public:
    struct Picture {
        CandyObjectType type;
        glm::vec4 color;
        bool sphere;
    };
    static constexpr Picture kPictures[] = {
        {CandyObjectType::RedCandy, {1.0f, 0.2f, 0.2f, 1.0f}, true},
        {CandyObjectType::BlueCandy, {0.2f, 0.3f, 1.0f, 1.0f}, true},
        {CandyObjectType::GreenCandy, {0.2f, 0.9f, 0.3f, 1.0f}, true},
        {CandyObjectType::BoxOneSpecialTaskCandy, {0.7f, 0.5f, 0.3f, 1.0f}, false},
        {CandyObjectType::PlateSpecialTaskCandy, {0.9f, 0.9f, 0.9f, 1.0f}, false},
    };

    // Boots with stored "Level" = level.
    explicit HudRig(int level = 0) {
        menu.harness.store().SetInt("Level", level);
        auto tasks = std::make_shared<TaskData>();
        for (const Picture& p : kPictures) {
            tasks->TargetCandyObjects.push_back(p.type);
            tasks->TargetCandyObjectTaskSpriteData.push_back(
                {Engine::Sprite::Create(Engine::Texture::FromFunction(2, 2, [](glm::vec2) { return glm::vec4(1.0f); })),
                 p.color, p.sphere});
        }
        Engine::World& world = menu.harness.world();
        world.BeginConstruction();
        menu.Boot();
        data = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->TaskData = tasks;
        data->LevelDatas = {Level({{CandyObjectType::RedCandy, 10}, {CandyObjectType::BoxOneSpecialTaskCandy, 3}}),
                            Level({{CandyObjectType::BlueCandy, 5},
                                   {CandyObjectType::GreenCandy, 6},
                                   {CandyObjectType::PlateSpecialTaskCandy, 2}})};
        menu.hub->dataManager = data;
        world.EndConstruction();
        menu.harness.RunFor(1.0);  // the loading screen fills and fades out
    }

    const TaskSpriteData& PictureOf(CandyObjectType type) const {
        return *data->TaskData->GetCandyTaskSpriteData(type);
    }

    MenuRig menu;
    DataManager* data = nullptr;

private:
    static std::shared_ptr<LevelData> Level(std::vector<TaskInfos> tasks) {
        auto level = std::make_shared<LevelData>();
        level->TaskInfos = std::move(tasks);
        return level;
    }
};

}  // namespace TwirlTests
