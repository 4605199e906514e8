/*
 * Loads level scenes into a test world and checks what the scene builder put there: the order of
 * the components, the board's children, the camera framing, the background colours and the ground.
 * The fixture registers the shipped scenes, and can also register a scene of a chosen size. A test
 * loads a scene, which takes one step of the harness, and then finds the objects by type. The
 * screen resolution is shared by the whole process, so a test sets it before it measures and the
 * fixture puts the default back.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/BoardCameraFraming.h"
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
#include "engine/render/GradientBackground.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/core/IInitializable.h"
#include "framework/core/LevelInitializableCheck.h"
#include "tests/support/Harness.h"
#include "ui/effects/ColorController.h"

namespace {

// A level scene built from shipped content, loaded on its own.
class LevelSceneTest : public ::testing::Test {
protected:
    // The scenes are registered on the harness's world, so harness must be declared, and therefore
    // constructed, before content.
    LevelSceneTest() : content(GameBoot::LoadContent()) { GameBoot::RegisterScenes(harness.world(), content); }
    ~LevelSceneTest() override {
        // The resolution is static and would otherwise carry over into the next test.
        Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    }

    // The load is only requested by the first call; the step lets it happen. The level's root is
    // then found as the object that carries the LevelInitializableCheck, so the scene must contain
    // one.
    Engine::GameObject& Load(const std::string& path) {
        harness.world().scenes().LoadSceneAsync(path, Engine::LoadSceneMode::Single);
        harness.Step();
        return Engine::FindObjectOfType<Zu::Managers::LevelInitializableCheck>()->gameObject();
    }
    // Builds a level of any size the way the game builds its scenes.
    Engine::GameObject& LoadCustom(int lines, int columns) {
        // The builder lambda reads custom when the scene loads, not when it is registered. That is
        // why custom is a member and not a local, and why a second call with other sizes builds
        // the new size under the same path.
        custom.LineMaxCount = lines;
        custom.ColumnMaxCount = columns;
        harness.world().scenes().RegisterScene("Scenes/Custom.scene", [this](Engine::Scene&) {
            LevelSceneBuilder::Build(*content, custom, "Custom");
        });
        return Load("Scenes/Custom.scene");
    }

    // The level's IInitializable components in the order the level initialiser calls them.
    std::vector<std::string> InitializeOrder(Engine::GameObject& root) {
        // Names are taken from the game objects, in the order of the subtree walk. An object with
        // two IInitializable components is listed twice.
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

// A missing name is reported as a failure but does not stop the test. The returned size is one
// past the last index, so a check that the index is below the size fails as well.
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
    // These three components read the board when they initialise, so it must come before them; for
    // the parts further down only their presence is checked.
    const std::size_t board = IndexOf(order, "Board");
    for (const char* reader : {"BoardStartCreator", "RotateButtonSpecialTaskCheck", "BoardMatchController"})
        EXPECT_LT(board, IndexOf(order, reader)) << reader;
    for (const char* part : {"BoardFillManager", "BoardFlowChecker", "ExplosionNodeContactCheckWithSpecialTask",
                             "LevelWinLoseListener", "LevelStartController", "FeedbackListener", "PuzzleSelectSystem"})
        EXPECT_LT(IndexOf(order, part), order.size()) << part;
    // The tutorial level's tutorial comes after the board's components.
    EXPECT_GT(IndexOf(order, "Tutorial0"), IndexOf(order, "PuzzleSelectSystem"));
}

// The children are ordered: indices 0 to 63 are the nodes and 64 to 88 the buttons. Other code
// here finds nodes by child index, so a button placed among them would break it.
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

// The board's outer tile corners on the current screen, in pixels.
std::vector<glm::vec3> BoardCorners(const Engine::Camera& camera, const Board& board, int lines, int columns,
                                    float tileSize) {
    // Node positions are tile centres, so half a tile is added on the outside. Child 0 and child
    // lines * columns - 1 must be opposite corners of the board: for 8 x 8 those are children 0
    // and 63.
    const float half = tileSize * 0.5f;
    const glm::vec3 low = board.transform().GetChild(0).position() - glm::vec3(half, 0.0f, half);
    const glm::vec3 high =
        board.transform().GetChild(static_cast<std::size_t>(lines * columns - 1)).position() + glm::vec3(half, 0.0f, half);
    std::vector<glm::vec3> pixels;
    // The first two results are the diagonal from low to high; the width measurement for portrait
    // phones relies on that order.
    for (const glm::vec3 corner : {low, high, glm::vec3(low.x, 0.0f, high.z), glm::vec3(high.x, 0.0f, low.z)})
        pixels.push_back(camera.WorldToScreenPoint(corner));
    return pixels;
}

// Screen pixels per canvas unit of the HUD's canvas (which expands) on the
// current screen.
float HudUnit() {
    // A temporary canvas does the scaling, so the test uses the engine's own rule for the current
    // resolution. It is destroyed at once so that it does not stay in the scene. Call this after
    // setting the resolution.
    auto* object = Engine::GameObject::Create("HudCanvasProbe");
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->SetScaleMode(Engine::UI::Canvas::ScaleMode::Expand);
    const float unit = canvas->scaleFactor();
    Engine::DestroyImmediate(object);
    return unit;
}

// Every corner of the board's outer tiles shows on the screen, clear of the
// HUD's bands, for the shipped sizes and long thin boards, on screens from
// 9:21 portrait to 21:9 landscape.
TEST_F(LevelSceneTest, TheCameraFramesTheWholeBoardBetweenTheHudBandsOnEveryScreen) {
    struct Size {
        int lines;
        int columns;
    };
    const glm::ivec2 screens[] = {{1080, 1920}, {960, 1280}, {720, 1560}, {540, 1260}, {390, 844},
                                  {800, 600},   {1280, 720}, {1920, 1080}, {2560, 1080}, {1000, 1000}};
    for (const glm::ivec2 screen : screens) {
        // The resolution has to be set before the HUD unit is read and the scene is built, since
        // both depend on it.
        Engine::Screen::SetResolution(screen.x, screen.y);
        const float unit = HudUnit();
        // Screen y counts up from the bottom edge, so the lower band ends at its own height and
        // the upper one is subtracted from the screen height. Both heights are in canvas units and
        // need scaling to pixels.
        const float bottom = BoardCameraFraming::kHudBottom * unit;
        const float top = static_cast<float>(screen.y) - BoardCameraFraming::kHudTop * unit;
        for (const Size c : {Size{5, 5}, Size{8, 8}, Size{12, 3}, Size{3, 12}}) {
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " screen, " << c.lines << "x"
                                            << c.columns << " board");
            LoadCustom(c.lines, c.columns);
            const Engine::Camera* camera = Engine::Camera::main();
            ASSERT_NE(camera, nullptr);
            EXPECT_EQ(camera->gameObject().tag(), "MainCamera");
            const auto corners = BoardCorners(*camera, *Engine::FindObjectOfType<Board>(), c.lines, c.columns,
                                              content->boardLook.node.tileSize);
            // Each bound starts at the far opposite end, so the first corner replaces it.
            float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
            for (const glm::vec3& p : corners) {
                // A positive depth means the corner lies in front of the camera; one behind it
                // could still project to plausible pixels.
                EXPECT_GT(p.z, 0.0f);
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
            EXPECT_GE(left, 0.0f);
            EXPECT_LE(right, static_cast<float>(screen.x));
            // Half a pixel of slack absorbs rounding in the projection, because a board limited by
            // height touches the bands.
            EXPECT_GE(low, bottom - 0.5f);
            EXPECT_LE(high, top + 0.5f);
            // Not lost in the distance either: it fills the width or the gap.
            EXPECT_TRUE(right - left > 0.9f * static_cast<float>(screen.x) || high - low > 0.98f * (top - bottom))
                << (right - left) << " x " << (high - low);
        }
    }
}

// On portrait phones the width is the limit, so every shape shows the board
// alike: a taller screen only adds room above and below it.
TEST_F(LevelSceneTest, PortraitPhonesShowTheBoardAtTheSameShareOfTheWidth) {
    std::vector<float> shares;
    for (const glm::ivec2 screen : {glm::ivec2{1080, 1920}, glm::ivec2{720, 1560}, glm::ivec2{1170, 2532}}) {
        Engine::Screen::SetResolution(screen.x, screen.y);
        LoadCustom(6, 6);
        const auto corners = BoardCorners(*Engine::Camera::main(), *Engine::FindObjectOfType<Board>(), 6, 6,
                                          content->boardLook.node.tileSize);
        // Corners 0 and 1 are diagonal, so their x distance is the full board width, here as a
        // fraction of the screen width.
        shares.push_back(std::abs(corners[1].x - corners[0].x) / static_cast<float>(screen.x));
    }
    EXPECT_NEAR(shares[0], BoardCameraFraming::kWidthShare, 1e-3f);
    // The screens are compared with each other more strictly than with the constant, since being
    // alike is the point.
    EXPECT_NEAR(shares[1], shares[0], 1e-4f);
    EXPECT_NEAR(shares[2], shares[0], 1e-4f);
}

TEST_F(LevelSceneTest, AResizedScreenIsFramedAgainOnTheNextFrame) {
    LoadCustom(7, 7);
    Engine::Camera& camera = *Engine::Camera::main();
    // The height is taken before the resize, while the default resolution still applies.
    const float portraitHeight = camera.transform().position().y;
    Engine::Screen::SetResolution(1920, 1080);  // landscape: the height between the bands is the limit
    // One step is all the framing gets to notice the new resolution; the scene is not loaded
    // again.
    harness.Step();
    EXPECT_GT(camera.transform().position().y, portraitHeight * 1.2f);
    const auto corners =
        BoardCorners(camera, *Engine::FindObjectOfType<Board>(), 7, 7, content->boardLook.node.tileSize);
    const float unit = HudUnit();
    for (const glm::vec3& p : corners) {
        EXPECT_GE(p.y, BoardCameraFraming::kHudBottom * unit - 0.5f);
        EXPECT_LE(p.y, 1080.0f - BoardCameraFraming::kHudTop * unit + 0.5f);
    }
}

// The level's own palette entry shows first; then the colour cycle takes the
// background through the palette.
TEST_F(LevelSceneTest, TheBackgroundStartsOnTheLevelsEntryThenDriftsThroughThePalette) {
    // Searching for the whole name with its extension keeps Level12.json and Level20.json from
    // matching.
    const auto level2 = std::find_if(content->levels.begin(), content->levels.end(), [](const LevelFile& level) {
        return level.file.find("Level2.json") != std::string::npos;
    });
    ASSERT_NE(level2, content->levels.end());
    const auto entry = static_cast<std::size_t>(level2->PaletteEntry);
    Load("Scenes/Levels/Level2.scene");
    const auto* background = Engine::FindObjectOfType<Engine::GradientBackground>();
    ASSERT_NE(background, nullptr);
    const auto* cycle = background->gameObject().GetComponent<ColorController>();
    ASSERT_NE(cycle, nullptr);
    // The later samples read through this same reference, so they see the colours the cycle writes
    // to the material.
    const Engine::Material& material = *background->material();
    EXPECT_EQ(material.GetColor(Engine::Material::kTopColor), content->palette.colors[entry].TopColor);

    std::vector<glm::vec4> tops;
    for (int step = 0; step < 3; ++step) {
        // Samples are one step time apart, and neighbouring ones must differ visibly, so a cycle
        // that stalls after its first change fails.
        harness.RunFor(ColorController::kStepTime);
        tops.push_back(material.GetColor(Engine::Material::kTopColor));
    }
    EXPECT_GT(glm::length(tops[1] - tops[0]), 0.01f);
    EXPECT_GT(glm::length(tops[2] - tops[1]), 0.01f);
    // The cycle walks the level's palette, every entry once.
    ASSERT_EQ(cycle->Colors().size(), content->palette.colors.size());
    // With equal sizes and one match for each palette entry, the cycle is a reordering of the
    // palette. The order itself is left free, because the cycle begins at the level's entry.
    for (const auto& listed : content->palette.colors)
        EXPECT_EQ(std::count_if(cycle->Colors().begin(), cycle->Colors().end(),
                                [&listed](const ColorBP& c) { return c.TopColor == listed.TopColor; }),
                  1);
}

TEST_F(LevelSceneTest, ATapBesideTheBoardHitsTheGroundUnderIt) {
    Load("Scenes/Levels/Level2.scene");
    const Engine::Camera& camera = *Engine::Camera::main();
    const Board& board = *Engine::FindObjectOfType<Board>();
    // The point is moved 3 units in x from a node, then projected to the screen and turned back
    // into a ray, as a tap would be.
    const glm::vec3 beside = board.transform().GetChild(4).position() + glm::vec3(3.0f, 0.0f, 0.0f);
    Engine::RaycastHit hit;
    const Engine::Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(beside));
    // The mask leaves only the ground layer, so a node or button on the way can't take the hit.
    // The hit must be below y 0, under the board.
    ASSERT_TRUE(harness.world().physics().Raycast(ray, 1000.0f, Engine::LayerMask::Of({BoardLayers::Ground}), &hit));
    EXPECT_LT(hit.point.y, 0.0f);
}

}  // namespace
