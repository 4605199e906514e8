#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "tests/render/TestGlContext.h"
#include "tests/support/GameRig.h"
#include "tests/support/AssetsCopy.h"

namespace TwirlTests {

// Pixels from (x0, y0) up to, not including, (x1, y1); origin bottom left.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Area() const { return (x1 - x0) * (y1 - y0); }
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The real game on a 540 × 960 portrait screen (or the size a derived
// fixture's ScreenSize gives), played headless through
// GameRig and drawn off screen, interface included, whenever a test takes a
// picture. Pictures are kept as PNGs under TWIRL_RENDER_OUTPUT when it is
// set. Every test skips, saying why, when no GL context can be made.
class GameScreenFixture : public testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // The screen the game boots on, in pixels.
    virtual glm::ivec2 ScreenSize() const { return {kWidth, kHeight}; }

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Starts the game on the content of `assets` (the game's own if empty).
    GameRig& Boot(const std::filesystem::path& assets = {});
    GameRig& game() { return *rig_; }
    // A copy of the game's assets whose first level is `levelJson`.
    std::filesystem::path AssetsWithFirstLevel(const std::string& levelJson);

    // Boot, then the main menu until its loading screen has gone.
    void ReachMainMenu();
    // From the main menu into the stored level, until `LevelStart`.
    void ReachLevelStart();

    // The frame a player sees now, kept as name.png.
    Engine::Image Capture(const std::string& name);

    // An interface element on screen, by name or as "Parent/Child" under an
    // active object's name; empty when it is not shown.
    static std::optional<PixelRect> ScreenRect(const std::string& path);
    // Where the main camera shows a node of the current board.
    glm::ivec2 NodePixel(int row, int column) const;
    // The screen rectangle of the whole board, half a node beyond the outer nodes.
    PixelRect BoardRect() const;
    // The gradient background's colour at a pixel row, as drawn this frame.
    static glm::vec4 BackgroundAt(int y);

    std::unique_ptr<Engine::Renderer> renderer_;
    std::unique_ptr<Engine::OffscreenTarget> target_;

private:
    static Engine::TestGlContext* context_;
    std::unique_ptr<GameRig> rig_;
    std::unique_ptr<AssetsCopy> assets_;
};

using PixelTest = std::function<bool(const glm::vec4& pixel, int x, int y)>;
// How many pixels of rect pass the test, and the same as a fraction of its area.
int CountPixels(const Engine::Image& image, const PixelRect& rect, const PixelTest& test);
float FractionOf(const Engine::Image& image, const PixelRect& rect, const PixelTest& test);
// Whether two colours are closer than `tolerance` (Engine::ColorDistance).
bool Near(const glm::vec4& a, const glm::vec4& b, float tolerance = 0.08f);
// Mean luminance over the whole picture but `excluded`.
float MeanLuminanceOutside(const Engine::Image& image, const PixelRect& excluded);

}  // namespace TwirlTests
