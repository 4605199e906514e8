#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/BoardLayers.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "authoring/LevelSceneBuilder.h"
#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "framework/core/IInitializable.h"
#include "framework/core/LevelInitializableCheck.h"
#include "tests/support/Harness.h"

namespace {

// A level scene built from shipped content, loaded on its own.
class LevelSceneTest : public ::testing::Test {
protected:
    LevelSceneTest() : content(GameBoot::LoadContent()) { GameBoot::RegisterScenes(harness.world(), content); }

    Engine::GameObject& Load(const std::string& path) {
        harness.world().scenes().LoadSceneAsync(path, Engine::LoadSceneMode::Single);
        harness.Step();
        return Engine::FindObjectOfType<Zu::Managers::LevelInitializableCheck>()->gameObject();
    }
    // Builds a level of any size the way the game builds its scenes.
    Engine::GameObject& LoadCustom(int lines, int columns) {
        custom.LineMaxCount = lines;
        custom.ColumnMaxCount = columns;
        harness.world().scenes().RegisterScene("Scenes/Custom.scene", [this](Engine::Scene&) {
            LevelSceneBuilder::Build(*content, custom, "Custom");
        });
        return Load("Scenes/Custom.scene");
    }

    // The level's IInitializable components in the order the level initialiser calls them.
    std::vector<std::string> InitializeOrder(Engine::GameObject& root) {
        std::vector<std::string> names;
        harness.world().ForEachInSubtree(root, [&names](Engine::Component& c) {
            if (dynamic_cast<Zu::Managers::IInitializable*>(&c)) names.push_back(c.gameObject().name());
        });
        return names;
    }

    Engine::Harness harness;
    std::shared_ptr<GameContent> content;
    LevelFile custom;
};

std::size_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    ADD_FAILURE() << name << " is not in the level";
    return names.size();
}

TEST_F(LevelSceneTest, TheBoardComponentsStandInTheOrderTheyMustInitialise) {
    Engine::GameObject& root = Load("Scenes/Levels/Level1.scene");
    EXPECT_EQ(root.name(), "Level1");
    const std::vector<std::string> order = InitializeOrder(root);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order[0], "GameClassesReferences");
    EXPECT_EQ(order[1], "SceneLevelData");
    const std::size_t board = IndexOf(order, "Board");
    for (const char* reader : {"BoardStartCreator", "RotateButtonSpecialTaskCheck", "BoardMatchController"})
        EXPECT_LT(board, IndexOf(order, reader)) << reader;
    for (const char* part : {"BoardFillManager", "BoardFlowChecker", "ExplosionNodeContactCheckWithSpecialTask",
                             "LevelWinLoseListener", "LevelStartController", "FeedbackListener", "PuzzleSelectSystem"})
        EXPECT_LT(IndexOf(order, part), order.size()) << part;
    // The tutorial level's tutorial comes after the board's components.
    EXPECT_GT(IndexOf(order, "Tutorial0"), IndexOf(order, "PuzzleSelectSystem"));
}

TEST_F(LevelSceneTest, TheBoardHoldsItsNodesOnTheNodeLayerThenItsButtons) {
    Load("Scenes/Levels/Level9.scene");
    Board* board = Engine::FindObjectOfType<Board>();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->LineMaxCount, 8);
    ASSERT_EQ(board->ColumnMaxCount, 8);
    const std::size_t nodes = 64;
    ASSERT_EQ(board->transform().childCount(), nodes + 25);  // 7 x 7 places, checkerboard: 25 buttons
    for (std::size_t i = 0; i < board->transform().childCount(); ++i) {
        Engine::GameObject& child = board->transform().GetChild(i).gameObject();
        if (i < nodes) {
            EXPECT_NE(child.GetComponent<Node>(), nullptr) << i;
            EXPECT_EQ(child.layer(), BoardLayers::Node) << i;
            EXPECT_NE(child.GetComponent<Engine::BoxCollider>(), nullptr) << i;
        } else {
            EXPECT_NE(child.GetComponent<RotateButton>(), nullptr) << i;
        }
    }
}

// Every corner of the board's outer tiles shows on the screen, for the
// shipped sizes and for a long thin board.
TEST_F(LevelSceneTest, TheCameraFramesTheWholeBoardWhateverItsSize) {
    struct Case {
        int lines;
        int columns;
    };
    for (const Case c : {Case{5, 5}, Case{6, 6}, Case{7, 7}, Case{8, 8}, Case{12, 3}, Case{3, 12}}) {
        LoadCustom(c.lines, c.columns);
        const Engine::Camera* camera = Engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->gameObject().tag(), "MainCamera");
        const Board& board = *Engine::FindObjectOfType<Board>();
        const float half = content->boardLook.node.tileSize * 0.5f;
        const glm::vec3 low = board.transform().GetChild(0).position() - glm::vec3(half, 0.0f, half);
        const glm::vec3 high =
            board.transform().GetChild(static_cast<std::size_t>(c.lines * c.columns - 1)).position() +
            glm::vec3(half, 0.0f, half);
        for (const glm::vec3 corner : {low, high, glm::vec3(low.x, 0.0f, high.z), glm::vec3(high.x, 0.0f, low.z)}) {
            const glm::vec3 p = camera->WorldToScreenPoint(corner);
            EXPECT_GT(p.z, 0.0f);
            EXPECT_GE(p.x, 0.0f) << c.lines << "x" << c.columns;
            EXPECT_LE(p.x, static_cast<float>(camera->pixelWidth())) << c.lines << "x" << c.columns;
            EXPECT_GE(p.y, 0.0f) << c.lines << "x" << c.columns;
            EXPECT_LE(p.y, static_cast<float>(camera->pixelHeight())) << c.lines << "x" << c.columns;
        }
        // Not lost in the distance either: the board spans most of one screen side.
        const float width = camera->WorldToScreenPoint(glm::vec3(high.x, 0.0f, low.z)).x - camera->WorldToScreenPoint(low).x;
        const float depth = camera->WorldToScreenPoint(glm::vec3(low.x, 0.0f, high.z)).y - camera->WorldToScreenPoint(low).y;
        EXPECT_TRUE(width > 0.85f * camera->pixelWidth() || depth > 0.55f * camera->pixelHeight())
            << c.lines << "x" << c.columns << ": " << width << " x " << depth;
    }
}

TEST_F(LevelSceneTest, ATapBesideTheBoardHitsTheGroundUnderIt) {
    Load("Scenes/Levels/Level2.scene");
    const Engine::Camera& camera = *Engine::Camera::main();
    const Board& board = *Engine::FindObjectOfType<Board>();
    const glm::vec3 beside = board.transform().GetChild(4).position() + glm::vec3(3.0f, 0.0f, 0.0f);
    Engine::RaycastHit hit;
    const Engine::Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(beside));
    ASSERT_TRUE(harness.world().physics().Raycast(ray, 1000.0f, Engine::LayerMask::Of({BoardLayers::Ground}), &hit));
    EXPECT_LT(hit.point.y, 0.0f);
}

}  // namespace
