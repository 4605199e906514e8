/*
 * Runs the SDL backend with a hidden window and checks both its directions: SDL events in, frames
 * out. Input tests push made-up events into SDL's queue, and Step polls them into the world's
 * input and runs the frame that makes them readable. Drawing tests build a scene, run a world
 * frame, Present it and read it back with Capture. Those about reused work compare such a frame,
 * pixel for pixel, with one drawn in full, and check the renderer's counters or rectangles to see
 * that work was in fact saved.
 */
#include <functional>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/sdl/ScreenshotBackend.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/EdgeFilter.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlApi.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/render/RenderFixture.h"
#include "tests/render/TestGlContext.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

// Counts how often the quit message reaches a component, so a test can tell once from twice or not
// at all.
class QuitCounter : public Behaviour {
public:
    void OnApplicationQuit() override { ++quits; }
    int quits = 0;
};

// The desktop backend on SDL's off-screen video driver: a real window
// context without a display.
class SdlBackendTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads the hint when its video part starts, so it has to be set before the backend is
        // made.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SdlWindowSettings settings;
        settings.hidden = true;
        backend_ = std::make_unique<SdlBackend>(settings);
        if (!backend_->valid()) GTEST_SKIP() << "no SDL OpenGL ES window: " << backend_->error();
        KeepGraphicsDriversLoaded();
        // Opening a window queues events of its own; dropping them leaves the tests with just the
        // ones they push.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        backend_.reset();
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }

    // SDL copies the event, so the caller can change its own and push it again. A result of 1
    // means queued; 0 means filtered out and a negative one an error.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events are different members of SDL's union with their coordinates in
        // different places, so the type decides which one to fill. y counts down from the top of
        // the window.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Touch positions are fractions of the window from 0 to 1, with y going down, not pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Delivers what was pushed and runs the frame that applies it.
    void Step() {
        ASSERT_TRUE(backend_->PollEvents(world_));
        world_.Frame(1.0f / 60);
    }
    glm::vec2 Pointer() { return glm::vec2(world_.input().Position()); }

    World world_;
    std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlBackendTest, TheWindowSetsTheScreenSize) {
    EXPECT_EQ(backend_->drawableSize(), glm::ivec2(540, 960));
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    backend_->SetWindowSize(300, 400);
    // The new size holds at once, before events are polled or a frame runs.
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 400);
}

TEST_F(SdlBackendTest, TheWindowedSizeIsKeptForTheNextRun) {
    backend_->SetWindowSize(700, 500);
    EXPECT_EQ(backend_->windowedSize(), glm::ivec2(700, 500));
}

TEST_F(SdlBackendTest, KeysAndGamepadButtonsBecomeTheGamesKeys) {
    struct Case {
        Uint32 type;
        int code;
        Uint16 mod;
        Key key;
        bool shift;
    };
    const Case cases[] = {
        {SDL_KEYDOWN, SDLK_LEFT, KMOD_NONE, Key::Left, false},
        {SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, Key::Enter, false},
        {SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT, Key::Tab, true},
        {SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE, Key::Escape, false},
        {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP, 0, Key::Up, false},
        {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 0, Key::Enter, false},
        {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B, 0, Key::Back, false},
        {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START, 0, Key::Start, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SDL_Event e{};
        e.type = c.type;
        if (c.type == SDL_KEYDOWN) {
            e.key.keysym.sym = c.code;
            e.key.keysym.mod = c.mod;
        } else {
            e.cbutton.button = static_cast<Uint8>(c.code);
        }
        Push(e);
        Step();
        // Exactly one key also shows that the previous case's press is gone, and [0] below needs
        // it.
        ASSERT_EQ(world_.input().KeysThisFrame().size(), 1u);
        EXPECT_EQ(world_.input().KeysThisFrame()[0].key, c.key);
        EXPECT_EQ(world_.input().KeysThisFrame()[0].shift, c.shift);
    }
}

TEST_F(SdlBackendTest, TheStickPressesAnArrowOnceUntilItComesBack) {
    const auto axis = [](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        e.caxis.value = value;
        return e;
    };
    // An axis runs from -32768 to 32767, so 30000 is the stick pushed nearly all the way.
    Push(axis(SDL_CONTROLLER_AXIS_LEFTX, 30000));
    Push(axis(SDL_CONTROLLER_AXIS_LEFTX, 32000));  // still pushed: no second press
    Step();
    ASSERT_EQ(world_.input().KeysThisFrame().size(), 1u);
    EXPECT_EQ(world_.input().KeysThisFrame()[0].key, Key::Right);
    Push(axis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    // Negative is up on SDL's vertical axis. The sideways axis going back to 0 in the same step
    // adds no key of its own.
    Push(axis(SDL_CONTROLLER_AXIS_LEFTY, -30000));
    Step();
    ASSERT_EQ(world_.input().KeysThisFrame().size(), 1u);
    EXPECT_EQ(world_.input().KeysThisFrame()[0].key, Key::Up);
}

TEST_F(SdlBackendTest, F11AndAltEnterSwitchFullscreenAndAreNotGameKeys) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    Push(e);
    // The same event is used again with its type still SDL_KEYDOWN. Return without Alt would come
    // through as Key::Enter, as the table of keys above has it.
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    Push(e);
    Step();
    EXPECT_TRUE(world_.input().KeysThisFrame().empty());
}

TEST_F(SdlBackendTest, TheMouseDrivesThePointerInPixelsFromTheBottomLeft) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Step();
    EXPECT_TRUE(world_.input().PrimaryDownThisFrame());
    // A pixel stands for its middle, and y is turned over: row 20 from the top becomes 960 - 20 -
    // 0.5 = 939.5 from the bottom.
    EXPECT_EQ(Pointer(), glm::vec2(10.5f, 960.0f - 20.5f));
    Push(Mouse(SDL_MOUSEMOTION, 100, 900));
    Step();
    EXPECT_TRUE(world_.input().PrimaryHeld());
    EXPECT_EQ(Pointer(), glm::vec2(100.5f, 59.5f));
    Push(Mouse(SDL_MOUSEBUTTONUP, 100, 900));
    Step();
    EXPECT_TRUE(world_.input().PrimaryUpThisFrame());
    EXPECT_FALSE(world_.input().PrimaryHeld());
}

TEST_F(SdlBackendTest, TheFirstFingerDrivesThePointerAndMadeUpMouseEventsAreIgnored) {
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. Were this one taken,
    // the pointer would jump to (0.5, 959.5).
    Push(Mouse(SDL_MOUSEMOTION, 0, 0, SDL_TOUCH_MOUSEID));
    Step();
    EXPECT_TRUE(world_.input().PrimaryDownThisFrame());
    // 0.5 x 540 = 270 across, and 0.25 down leaves 0.75 x 960 = 720 from the bottom.
    EXPECT_EQ(Pointer(), glm::vec2(270.0f, 720.0f));

    // A second finger neither moves nor lifts the pointer.
    Push(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    Push(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    Step();
    EXPECT_TRUE(world_.input().PrimaryHeld());
    EXPECT_EQ(Pointer(), glm::vec2(270.0f, 720.0f));

    // Move and lift arrive in one step, and the pointer still ends where the finger left: 0.25 x
    // 540 = 135 and 960 - 480 = 480.
    Push(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    Push(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    Step();
    EXPECT_TRUE(world_.input().PrimaryUpThisFrame());
    EXPECT_EQ(Pointer(), glm::vec2(135.0f, 480.0f));
}

TEST_F(SdlBackendTest, ClosingTheWindowEndsTheLoopAndReachesEveryComponent) {
    auto* counter = GameObject::Create("counter")->AddComponent<QuitCounter>();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // The quit waits in the queue before the loop starts, so it ends before a first frame. A count
    // of 0 rather than 100 shows that the quit stopped it and not the limit.
    const std::uint64_t frames = RunFrameLoop(world_, *backend_, RunLimits{100, 0.0});
    EXPECT_EQ(frames, 0u);
    EXPECT_EQ(counter->quits, 1);
}

TEST_F(SdlBackendTest, PresentDrawsTheMainCameraIntoTheWindow) {
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    auto* bg = GameObject::Create("Background")->AddComponent<GradientBackground>();
    bg->material()->SetColor(Material::kTopColor, {1, 0, 0, 1});
    bg->material()->SetColor(Material::kBottomColor, {0, 0, 1, 1});
    EXPECT_TRUE(backend_->Capture().empty());
    world_.Frame(1.0f / 60);
    backend_->Present(world_);
    EXPECT_EQ(backend_->renderer()->stats().drawCalls, 1);
    const Image frame = backend_->Capture();
    ASSERT_EQ(frame.width(), 540);
    ASSERT_EQ(frame.height(), 960);
    EXPECT_GT(frame.At(270, 959).r, 0.95f);
    EXPECT_LT(frame.At(270, 959).b, 0.05f);
    EXPECT_GT(frame.At(270, 0).b, 0.95f);
    EXPECT_LT(frame.At(270, 0).r, 0.05f);
    // The window got the same frame. The off-screen driver's window is a
    // pbuffer, so its pixels survive the swap.
    unsigned char top[4] = {};
    // Framebuffer 0 is the window itself, so this reads past Capture() to what was shown. The
    // limits match the ones above: 0.95 x 255 is about 242 and 0.05 x 255 about 13.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(270, 959, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, top);
    EXPECT_GT(top[0], 240);
    EXPECT_LT(top[2], 15);

    // A resized window gets a frame of its new size.
    backend_->SetWindowSize(200, 300);
    backend_->Present(world_);
    EXPECT_EQ(backend_->Capture().width(), 200);
    EXPECT_EQ(backend_->Capture().height(), 300);
}

// The game closes its window while its sound device is still closing: SDL
// must stay up for that, and the backend must draw nothing after.
TEST_F(SdlBackendTest, AClosedWindowDrawsNothingAndLeavesSdlRunning) {
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    GameObject::Create("Background")->AddComponent<GradientBackground>();
    world_.Frame(1.0f / 60);
    backend_->Present(world_);
    // Shows that Capture() had a frame, so that its being empty below comes from closing the
    // window.
    ASSERT_FALSE(backend_->Capture().empty());

    backend_->CloseWindow();
    EXPECT_FALSE(backend_->valid());
    EXPECT_EQ(backend_->renderer(), nullptr);
    EXPECT_TRUE(backend_->Capture().empty());
    EXPECT_EQ(backend_->drawableSize(), glm::ivec2(0));
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    world_.Frame(1.0f / 60);
    backend_->Present(world_);
    // Closing the window from code is no request to quit, so polling still answers true.
    EXPECT_TRUE(backend_->PollEvents(world_));
    backend_->CloseWindow();  // and the destructor closes nothing twice
}

TEST_F(SdlBackendTest, PresentDrawsTheInterfaceOverTheScene) {
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    auto* bg = GameObject::Create("Background")->AddComponent<GradientBackground>();
    bg->material()->SetColor(Material::kTopColor, {0, 0, 1, 1});
    bg->material()->SetColor(Material::kBottomColor, {0, 0, 1, 1});
    auto* canvas = GameObject::Create("Canvas")->AddComponent<UI::Canvas>();
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    UI::RectTransform::Of(*panel).SetSizeDelta({540, 960});  // the middle quarter at 1080 x 1920
    panel->AddComponent<UI::Image>()->SetColor({1, 1, 0, 1});
    world_.Frame(1.0f / 60);
    backend_->Present(world_);
    const Image frame = backend_->Capture();
    ASSERT_FALSE(frame.empty());
    // In a window of 540 x 960 the panel shrinks to 270 x 480 and covers columns 135 to 404 and
    // rows 240 to 719, so the first probe is on it and the second beside it.
    EXPECT_EQ(frame.At(270, 480), glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(frame.At(50, 50), glm::vec4(0, 0, 1, 1));
}

// On the software rasteriser, a step of the background's colours draws no
// scene and filters it again only when the filter's weights moved, yet
// shows every pixel a whole frame with those colours shows: for a step of
// one 8-bit value, for the next one, for a jump to other colours
// altogether, and for steps as or after a part of the scene changed.
TEST_F(SdlBackendTest, ABackgroundStepShowsTheWholeFramesPixels) {
    Renderer& renderer = *backend_->renderer();
    if (!Renderer::SoftwareDevice()) GTEST_SKIP() << "multisampled on " << Renderer::DeviceName();
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -5});
    camera->AddComponent<Camera>();
    auto* ball = GameObject::Create("Ball")->AddComponent<MeshRenderer>();
    ball->SetMesh(MeshBuilder::Sphere(1.0f, 24, 16));
    ball->SetSharedMaterial(std::make_shared<Material>());
    ball->sharedMaterial()->SetColor({0.9f, 0.3f, 0.2f, 1});
    auto* bg = GameObject::Create("Background")->AddComponent<GradientBackground>();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<UI::Canvas>();
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    UI::RectTransform::Of(*panel).SetSizeDelta({300, 120});
    panel->AddComponent<UI::Image>()->SetColor({0.1f, 0.1f, 0.3f, 0.6f});
    // Sets both ends and runs the world for one background step, so each call moves the clock by
    // kBackgroundStep. Showing the result is left to the caller.
    const auto colours = [&](const glm::vec4& top, const glm::vec4& bottom) {
        bg->material()->SetColor(Material::kTopColor, top);
        bg->material()->SetColor(Material::kBottomColor, bottom);
        world_.Frame(static_cast<float>(Renderer::kBackgroundStep));
    };
    colours({0.3f, 0.2f, 0.6f, 1}, {0.8f, 0.5f, 0.4f, 1});
    // The whole frame the first step builds on. The cases share one scene and run in order, so the
    // ball stays where an earlier case put it.
    backend_->Present(world_);

    struct Case {
        const char* what;
        std::function<void()> before;  // runs and shows its frame before the step
        glm::vec4 top, bottom;
        std::function<void()> with = {};  // changes the scene with the step
    };
    // blue is one 8-bit value of blue with alpha 0, so adding it leaves alpha at 1.
    const glm::vec4 top(0.3f, 0.2f, 0.6f, 1), bottom(0.8f, 0.5f, 0.4f, 1), blue(0, 0, 1.0f / 255.0f, 0);
    const Case cases[] = {
        {"a step of one 8-bit value", {}, top + blue, bottom},
        {"a step after a step", [&] { colours(top + 2.0f * blue, bottom); }, top + 3.0f * blue, bottom},
        {"other colours altogether", {}, {0.9f, 0.9f, 0.2f, 1}, {0.05f, 0.1f, 0.2f, 1}},
        {"a step after the ball moved", [&] { ball->transform().SetPosition({0.7f, 0.4f, 0}); }, top, bottom},
        {"a step as the ball moves", {}, top + blue, bottom, [&] { ball->transform().SetPosition({0.5f, 0.6f, 0}); }},
    };
    for (const Case& c : cases) {
        if (c.before) {
            c.before();
            backend_->Present(world_);
        }
        // Read after the frame of before, which is not to be counted. A case with a scene change
        // is allowed one scene, the others none.
        const std::uint64_t frames = renderer.framesDrawn(), scenes = renderer.scenesDrawn() + (c.with ? 1 : 0);
        // The change comes ahead of colours(), so that one world frame and one Present carry both.
        if (c.with) c.with();
        colours(c.top, c.bottom);
        backend_->Present(world_);
        EXPECT_EQ(renderer.framesDrawn(), frames + 1) << c.what;
        EXPECT_EQ(renderer.scenesDrawn(), scenes) << c.what << ": a step draws no scene of its own";
        EXPECT_NE(renderer.sceneRect(), (PixelRect{0, 0, 540, 960})) << c.what;
        const Image step = backend_->Capture();
        // The step's frame is captured first, because this makes the next Present draw everything
        // again over it. The scene count going up by one shows that the comparison frame was
        // really drawn and not the kept one shown twice.
        renderer.Invalidate();
        backend_->Present(world_);
        EXPECT_EQ(renderer.scenesDrawn(), scenes + 1) << c.what;
        EXPECT_TRUE(step.pixels() == backend_->Capture().pixels()) << c.what;
    }
}

// A board of turned boxes waits while the background drifts a long way, a
// step at a time: every step draws no scene, and the window shows each
// pixel a frame drawn afresh with that step's colours shows, though the
// scene was filtered for colours many steps back. Capture() shows what the
// window holds.
TEST_F(SdlBackendTest, ALongDriftOverAWaitingBoardShowsFreshFramesPixels) {
    Renderer& renderer = *backend_->renderer();
    if (!Renderer::SoftwareDevice()) GTEST_SKIP() << "multisampled on " << Renderer::DeviceName();
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    auto board = std::make_shared<Material>();
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            auto* candy = GameObject::Create("Candy")->AddComponent<MeshRenderer>();
            candy->SetMesh(MeshBuilder::Box({0.5f, 0.5f, 0.5f}));
            candy->SetSharedMaterial(std::make_shared<Material>());
            candy->sharedMaterial()->SetColor(
                {0.1f + 0.1f * static_cast<float>(row), 0.8f - 0.1f * static_cast<float>(column), 0.4f, 1});
            // 64 boxes 0.7 apart; 2.45 is 3.5 x 0.7, which centres the 8 by 8 grid on the origin.
            candy->transform().SetPosition({0.7f * static_cast<float>(column) - 2.45f,
                                            0.7f * static_cast<float>(row) - 2.45f, 0});
            candy->transform().SetEulerAngles({20, 35, 10.0f * static_cast<float>(row + column)});
        }
    auto* bg = GameObject::Create("Background")->AddComponent<GradientBackground>();
    // t moves three channels, top red and bottom green up and top blue down. The last step has t =
    // 80 / 255 = 0.31, which keeps them between 0.2 and 0.72, so none is clipped.
    const auto colours = [&](float t) {
        bg->material()->SetColor(Material::kTopColor, glm::vec4(0.2f + t, 0.3f, 0.7f - t, 1));
        bg->material()->SetColor(Material::kBottomColor, glm::vec4(0.6f, 0.4f + t, 0.3f, 1));
        world_.Frame(static_cast<float>(Renderer::kBackgroundStep));
    };
    colours(0);
    backend_->Present(world_);
    const std::uint64_t scenes = renderer.scenesDrawn();

    // A second renderer makes the comparison frames by hand: it draws the scene without its
    // background, filters that with the weights for the present colours and puts the gradient
    // behind.
    Renderer fresh;
    fresh.SetBackgroundApart(true);
    EdgeFilter filter;
    OffscreenTarget layer(540, 960, 1), filtered(540, 960, 1), shown(540, 960, 1, false);
    Image window(540, 960);
    // Counts the steps whose weights differ from those of the starting colours.
    int moved = 0;
    for (int step = 1; step <= 40; ++step) {
        SCOPED_TRACE(step);
        colours(static_cast<float>(step) * 2.0f / 255.0f);
        backend_->Present(world_);
        ASSERT_EQ(renderer.scenesDrawn(), scenes) << "a step draws no scene";
        const Image capture = backend_->Capture();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 540, 960, GL_RGBA, GL_UNSIGNED_BYTE, window.pixels().data());
        ASSERT_TRUE(capture.pixels() == window.pixels()) << "Capture() shows the window's pixels";

        layer.Bind();
        fresh.RenderMain(540, 960);
        // The layer holds no background, so the filter is given weights worked out from both end
        // colours. Finishing comes after filtering, on the filtered layer.
        filter.Apply(layer, filtered.framebuffer(), {0, 0, 540, 960},
                     EdgeFilter::Behind(fresh.backgroundBottom(), fresh.backgroundTop()));
        shown.Bind();
        fresh.DrawBackgroundBehind(filtered);
        ASSERT_TRUE(shown.ReadPixels().pixels() == capture.pixels());
        if (step == 40) KeepFrame("drift_board", capture);
        moved += EdgeFilter::Behind(fresh.backgroundBottom(), fresh.backgroundTop()) !=
                 EdgeFilter::Behind(glm::vec4(0.6f, 0.4f, 0.3f, 1), glm::vec4(0.2f, 0.3f, 0.7f, 1));
    }
    // Together the two bounds make sure the 40 steps include some that kept the first weights and
    // some that did not; with only one kind, half of the reuse would go untried.
    EXPECT_GT(moved, 0) << "the drift moved the filter's weights";
    EXPECT_LT(moved, 40) << "the drift began within the first colours' step";
}

// On the software rasteriser, a frame where a small part changed redraws,
// filters and finishes only near that part, and shows what the whole frame
// drawn afresh shows: as a square moves a step at a time along a bar's
// edge and across a ball's (edges just outside the part, smoothed with
// pixels inside it) and leaves the places it was.
TEST_F(SdlBackendTest, APartRedrawnShowsTheWholeFramesPixels) {
    Renderer& renderer = *backend_->renderer();
    if (!Renderer::SoftwareDevice()) GTEST_SKIP() << "multisampled on " << Renderer::DeviceName();
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -5});
    camera->AddComponent<Camera>();
    const auto add = [](const char* name, std::shared_ptr<Mesh> mesh, const glm::vec4& colour) {
        auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        renderer->SetSharedMaterial(std::make_shared<Material>());
        renderer->sharedMaterial()->SetColor(colour);
        return renderer;
    };
    add("Ball", MeshBuilder::Sphere(0.8f, 24, 16), {0.9f, 0.3f, 0.2f, 1});
    // A long edge a little off the horizontal, which the filter smooths far along.
    MeshRenderer* bar = add("Bar", MeshBuilder::Quad(3.0f, 0.4f), {0.95f, 0.95f, 0.9f, 1});
    bar->sharedMaterial()->SetShader(ShaderKind::Unlit);
    bar->transform().SetPosition({0, 0.2f, -0.5f});
    // Two degrees over 3 units is a rise of about 0.1, so the edge crosses few pixel rows and has
    // long flat runs.
    bar->transform().SetEulerAngles({0, 0, 2});
    MeshRenderer* box = add("Square", MeshBuilder::Quad(0.3f, 0.3f), {0.2f, 0.8f, 0.9f, 1});
    box->sharedMaterial()->SetShader(ShaderKind::Unlit);
    auto* bg = GameObject::Create("Background")->AddComponent<GradientBackground>();
    bg->material()->SetColor(Material::kTopColor, {0.3f, 0.2f, 0.6f, 1});
    bg->material()->SetColor(Material::kBottomColor, {0.8f, 0.5f, 0.4f, 1});
    world_.Frame(1.0f / 60);
    backend_->Present(world_);
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(step);
        // In front of both the bar and the ball, whose nearest point is at z = -0.8. From the
        // first of the 8 places to the last is 0.091, less than the square's width of 0.3, so
        // these places overlap.
        box->transform().SetPosition({-0.75f + 0.013f * static_cast<float>(step), 0.4f, -1.0f});
        world_.Frame(1.0f / 60);
        backend_->Present(world_);
        ASSERT_NE(renderer.drawnRect(), (PixelRect{0, 0, 540, 960})) << "only a part is redrawn";
        const Image part = backend_->Capture();
        // The capture above has to come first. The full frame drawn here is also what the next
        // step's part goes into.
        renderer.Invalidate();
        backend_->Present(world_);
        ASSERT_TRUE(part.pixels() == backend_->Capture().pixels());
    }
}

TEST_F(SdlBackendTest, AScreenshotRunKeepsAFixedClockAndSavesTheLastFrame) {
    auto* bg = GameObject::Create("Background")->AddComponent<GradientBackground>();
    bg->material()->SetColor(Material::kTopColor, {1, 0, 0, 1});
    bg->material()->SetColor(Material::kBottomColor, {1, 0, 0, 1});
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    // The wrapped backend still draws; the wrapper puts a clock of 0.25 seconds a frame in place
    // of the real one.
    ScreenshotBackend shot(*backend_, 0.25f);
    const TempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    EXPECT_FALSE(shot.Save(path)) << "no frame yet";

    // Half a second on a quarter-second clock is two frames, however fast
    // the machine draws them.
    EXPECT_EQ(RunFrameLoop(world_, shot, RunLimits{0, 0.5}), 2u);
    // 0.25 has an exact binary form, so two of them add up to 0.5 with no rounding.
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.5);
    ASSERT_TRUE(shot.Save(path));
    int w = 0, h = 0, channels = 0;
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // The first pixel is red whichever way up the file is, since both ends of the gradient are the
    // same.
    EXPECT_EQ(png[0], 255);
    EXPECT_EQ(png[2], 0);
    stbi_image_free(png);
    // Save makes no folders: a path into a missing one fails with false.
    EXPECT_FALSE(shot.Save((dir.Path() / "no-such-folder" / "shot.png").string()));
}

}  // namespace
}  // namespace Engine
