/*
 * Drives the game without a window and turns what it draws into pixels a test can measure. One GL
 * context serves a whole suite, while each test gets its own renderer, off-screen target and game
 * rig. SetUp fixes the screen size first; Boot or one of the Reach steps then starts the game, and
 * Capture draws its current moment into the target. ScreenRect, NodePixel and BoardRect turn
 * interface elements and board nodes into pixel areas of that picture, which the free functions at
 * the end count or average over.
 */
#include "tests/render/GameScreenFixture.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/render/RenderFixture.h"

namespace TwirlTests {

namespace fs = std::filesystem;

namespace {

// The loader scene goes and the loading screen fades well within this.
constexpr double kMenuSettleSeconds = 1.2;

}  // namespace

Engine::TestGlContext* GameScreenFixture::context_ = nullptr;

void GameScreenFixture::SetUpTestSuite() { context_ = new Engine::TestGlContext(); }

void GameScreenFixture::TearDownTestSuite() {
    delete context_;
    context_ = nullptr;
}

void GameScreenFixture::SetUp() {
    // The skip leaves only this function, so a derived SetUp has to check IsSkipped itself.
    // TearDown still runs, with the pointers null.
    if (!context_->valid()) GTEST_SKIP() << "no OpenGL ES 3 context: " << context_->error();
    // Before the game boots: its cameras and canvases take the screen size.
    const glm::ivec2 size = ScreenSize();
    Engine::Screen::SetResolution(size.x, size.y);
    renderer_ = std::make_unique<Engine::Renderer>();
    ASSERT_TRUE(renderer_->valid());
    Engine::CanvasPass::Install(*renderer_);
    target_ = std::make_unique<Engine::OffscreenTarget>(size.x, size.y);
    ASSERT_TRUE(target_->valid());
}

// The rig goes first, before the renderer it was drawn with and the asset copy it may have been
// booted from. The resolution is global state, so it is put back for later tests.
void GameScreenFixture::TearDown() {
    rig_.reset();
    target_.reset();
    renderer_.reset();
    assets_.reset();
    Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
}

GameRig& GameScreenFixture::Boot(const fs::path& assets) {
    rig_ = std::make_unique<GameRig>(assets);
    return *rig_;
}

fs::path GameScreenFixture::AssetsWithFirstLevel(const std::string& levelJson) {
    assets_ = std::make_unique<AssetsCopy>();
    assets_->WriteLevel("Level1", levelJson);
    return assets_->Path();
}

void GameScreenFixture::ReachMainMenu() {
    // A rig that is already running is kept, so a test can Boot its own assets first.
    if (!rig_) Boot();
    ASSERT_TRUE(rig_->RunUntilEvent("LevelLoaded"));
    rig_->RunFor(kMenuSettleSeconds);
}

void GameScreenFixture::ReachLevelStart() {
    ReachMainMenu();
    ASSERT_TRUE(rig_->PlayFromMainMenu());
    ASSERT_TRUE(rig_->RunUntilEvent("LevelStart", 1, 10.0));
    // NodePixel and BoardRect use the board without a null check.
    ASSERT_NE(rig_->CurrentBoard(), nullptr);
}

// Does not step the game, so two captures in a row draw the same moment.
Engine::Image GameScreenFixture::Capture(const std::string& name) {
    target_->Bind();
    renderer_->RenderMain(Engine::Screen::width(), Engine::Screen::height());
    Engine::Image image = target_->ReadPixels();
    Engine::KeepFrame(name, image);
    return image;
}

std::optional<PixelRect> GameScreenFixture::ScreenRect(const std::string& path) {
    // Only the first slash splits: "A/B/C" finds A, then passes "B/C" to Find. Without a slash the
    // whole path is the object's name.
    const std::size_t slash = path.find('/');
    Engine::GameObject* object = Engine::FindGameObject(path.substr(0, slash));
    if (object && slash != std::string::npos) {
        Engine::Transform* child = object->transform().Find(path.substr(slash + 1));
        object = child ? &child->gameObject() : nullptr;
    }
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    auto* rect = object->GetComponent<Engine::UI::RectTransform>();
    if (!rect) return std::nullopt;
    Engine::UI::Canvas::ForceUpdateCanvases();
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Taking the extremes of all four corners also bounds a rotated element.
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const glm::vec3& c : corners) {
        low = glm::min(low, glm::vec2(c));
        high = glm::max(high, glm::vec2(c));
    }
    // Rounds outward to take in partly covered pixels: 10.3 to 20.2 becomes 10 up to, not
    // including, 21. An element off screen can end before it starts, which CountPixels treats as
    // no pixels.
    return PixelRect{std::max(0, static_cast<int>(std::floor(low.x))), std::max(0, static_cast<int>(std::floor(low.y))),
                     std::min(Engine::Screen::width(), static_cast<int>(std::ceil(high.x))),
                     std::min(Engine::Screen::height(), static_cast<int>(std::ceil(high.y)))};
}

glm::ivec2 GameScreenFixture::NodePixel(int row, int column) const {
    const Board* board = rig_->CurrentBoard();
    const Node* node = board->BoardNodes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    const glm::vec3 screen = Engine::Camera::main()->WorldToScreenPoint(node->transform().position());
    return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
}

PixelRect GameScreenFixture::BoardRect() const {
    const Board* board = rig_->CurrentBoard();
    const glm::ivec2 a = NodePixel(0, 0);
    const glm::ivec2 b = NodePixel(board->LineMaxCount - 1, board->ColumnMaxCount - 1);
    // Sorted per axis, so it doesn't matter which way rows and columns run on screen.
    const glm::ivec2 low = glm::min(a, b), high = glm::max(a, b);
    const int columns = std::max(board->ColumnMaxCount - 1, 1);
    // With 8 columns and outer nodes 490 pixels apart, 490 / 7 / 2 gives 35. The same margin
    // serves vertically; a single column gives 0.
    const int halfNode = (high.x - low.x) / columns / 2;
    return {std::max(0, low.x - halfNode), std::max(0, low.y - halfNode),
            std::min(Engine::Screen::width(), high.x + halfNode), std::min(Engine::Screen::height(), high.y + halfNode)};
}

glm::vec4 GameScreenFixture::BackgroundAt(int y) {
    const auto* background = Engine::FindObjectOfType<Engine::GradientBackground>();
    if (!background) return glm::vec4(0.0f);
    const Engine::Material& material = *background->material();
    // Samples at the pixel's centre: on 960 rows, row 0 gives 0.5 / 960, just above the pure
    // bottom colour.
    const float height = (static_cast<float>(y) + 0.5f) / static_cast<float>(Engine::Screen::height());
    return glm::mix(material.GetColor(Engine::Material::kBottomColor), material.GetColor(Engine::Material::kTopColor),
                    height);
}

// Calls the test once per pixel and does no clipping, so the rectangle must lie within the image.
int CountPixels(const Engine::Image& image, const PixelRect& rect, const PixelTest& test) {
    int count = 0;
    for (int y = rect.y0; y < rect.y1; ++y)
        for (int x = rect.x0; x < rect.x1; ++x)
            if (test(image.At(x, y), x, y)) ++count;
    return count;
}

float FractionOf(const Engine::Image& image, const PixelRect& rect, const PixelTest& test) {
    const int area = rect.Area();
    return area > 0 ? static_cast<float>(CountPixels(image, rect, test)) / static_cast<float>(area) : 0.0f;
}

bool Near(const glm::vec4& a, const glm::vec4& b, float tolerance) { return Engine::ColorDistance(a, b) < tolerance; }

float MeanLuminanceOutside(const Engine::Image& image, const PixelRect& excluded) {
    // A double keeps the sum accurate over half a million pixels.
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (excluded.Contains(x, y)) continue;
            sum += Engine::Luminance(image.At(x, y));
            ++count;
        }
    return count > 0 ? static_cast<float>(sum / count) : 0.0f;
}

}  // namespace TwirlTests
