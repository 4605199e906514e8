#include "engine/platform/sdl/SdlBackend.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/EdgeFilter.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/FrameFence.h"
#include "engine/render/gl/GlApi.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

constexpr std::uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// Samples per pixel of the frame on a GPU; a software rasteriser smooths
// edges with an EdgeFilter instead.
constexpr int kSamples = 4;

// The window only shows finished frames: depth and multisampling live in
// the frame target, the same on every driver.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

SdlBackend::SdlBackend(const SdlWindowSettings& settings) {
    // Touches arrive as finger events; made-up mouse events would double them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    AskForContext();
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("cannot open an OpenGL ES 3.0 window: ") + SDL_GetError();
        return;
    }
    SDL_GL_SetSwapInterval(0);
    windowedSize_ = {settings.width, settings.height};
    UpdateScreen();
    if (!settings.hidden) {
        // Something on screen at once: building the renderer and the game's
        // first frame take a while on a software renderer.
        const glm::ivec2 size = drawableSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(settings.firstColor.r, settings.firstColor.g, settings.firstColor.b, settings.firstColor.a);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window_);
        // Game controllers only for a window a player sees: the subsystem
        // starts device threads, which hidden (screenshot and test) windows
        // do without.
        controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    renderer_ = std::make_unique<Renderer>();
    if (!renderer_->valid()) {
        error_ = "the built-in shaders did not build (see the log)";
        renderer_.reset();
        return;
    }
    CanvasPass::Install(*renderer_);
    lastFrame_ = std::make_unique<FrameFence>();
    if (Renderer::SoftwareDevice()) {
        edgeFilter_ = std::make_unique<EdgeFilter>();
        // The single-sampled frame keeps its pixels: a small change redraws
        // only its part. (Multisampled targets redraw whole frames: Mesa's
        // software rasteriser lets a scissored multisampled draw spill over
        // the rectangle's edge.) The scene is kept without its background,
        // so a step of the background's drift draws one pass, not the scene.
        renderer_->SetPartialRedraw(true);
        renderer_->SetBackgroundApart(true);
    }
}

SdlBackend::~SdlBackend() {
    CloseWindow();
    SDL_QuitSubSystem(kSubsystems);
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_Quit();
}

void SdlBackend::CloseWindow() {
    // GL objects go while the context is still current.
    lastFrame_.reset();
    shown_.reset();
    filtered_.reset();
    frame_.reset();
    edgeFilter_.reset();
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

glm::ivec2 SdlBackend::drawableSize() const {
    glm::ivec2 size(0);
    if (window_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void SdlBackend::SetWindowSize(int width, int height) {
    if (!window_) return;
    SDL_SetWindowSize(window_, width, height);
    WindowResized();
}

bool SdlBackend::PollEvents(World& world) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(world, event);
    return !closed_;
}

void SdlBackend::Handle(World& world, const SDL_Event& event) {
    Input& input = world.input();
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) WindowResized();
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED && renderer_) renderer_->Invalidate();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const glm::vec2 pixel = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.QueuePointerDown(pixel);
            else
                input.QueuePointerUp(pixel);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.QueuePointerMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_KEYDOWN: HandleKey(input, event.key); break;
        case SDL_MOUSEWHEEL: input.QueueWheel(static_cast<float>(event.wheel.y)); break;
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (const auto key = SdlInputMap::ButtonOf(event.cbutton.button)) input.QueueKeyDown(*key);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto key = inputMap_.StickMoved(event.caxis.axis, event.caxis.value)) input.QueueKeyDown(*key);
            break;
        case SDL_FINGERDOWN:
            if (fingerDown_) break;  // only the first finger is the pointer
            fingerDown_ = true;
            finger_ = event.tfinger.fingerId;
            input.QueuePointerDown(FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && event.tfinger.fingerId == finger_)
                input.QueuePointerMove(FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            input.QueuePointerUp(FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        default: break;
    }
}

float SdlBackend::NextFrameDelta() { return pacer_.BeginFrame(Time::targetFrameRate()); }

void SdlBackend::Present(World&) {
    if (!renderer_) return;
    const glm::ivec2 size = drawableSize();
    if (!frame_ || frame_->width() != size.x || frame_->height() != size.y) {
        frame_ = std::make_unique<OffscreenTarget>(size.x, size.y, edgeFilter_ ? 1 : kSamples);
        if (edgeFilter_) {
            // The filter flags its edges in the scene's depth, which each
            // scene clears where it draws.
            filtered_ = std::make_unique<OffscreenTarget>(OffscreenTarget::DepthOf{*frame_});
            shown_ = std::make_unique<OffscreenTarget>(size.x, size.y, 1, false);
        }
        renderer_->Invalidate();
    }
    frame_->Bind();
    lastFrame_->WaitForLast();
    if (!renderer_->RenderMainIfChanged(size.x, size.y)) return;  // the window still shows this frame
    if (edgeFilter_)
        Finish();
    else
        frame_->BlitTo(0);
    // The frame is drawn while the loop waits for its turn.
    glFlush();
    pacer_.BeforeShow(Time::targetFrameRate());
    SDL_GL_SwapWindow(window_);
    lastFrame_->Mark();
}

void SdlBackend::Finish() {
    const int width = frame_->width(), height = frame_->height();
    const PixelRect whole{0, 0, width, height};
    const glm::vec2 behind = EdgeFilter::Behind(renderer_->backgroundBottom(), renderer_->backgroundTop());
    // What the scene redrew, and the pixels it reaches, filter again; all
    // of it when the background's colours moved the filter's weights.
    PixelRect rect = renderer_->sceneRect().Grown(EdgeFilter::kReach, width, height);
    if (behind != filteredBehind_) rect = whole;
    filteredBehind_ = behind;
    if (!rect.empty()) edgeFilter_->Apply(*frame_, filtered_->framebuffer(), rect, behind);
    // New colours show everywhere. The finished frame is kept whole and
    // copied to the window, which keeps nothing across a swap: on a
    // software rasteriser a copy costs a fraction of a pass that draws.
    shown_->Bind();
    renderer_->DrawBackgroundBehind(*filtered_, renderer_->drawnRect() == whole ? whole : rect);
    renderer_->CountDrawCalls(1);
    shown_->BlitTo(0);
}

Image SdlBackend::Capture() const {
    if (!frame_) return Image();
    Image image = shown_ ? shown_->ReadPixels() : frame_->ReadPixels();
    frame_->Bind();
    return image;
}

void SdlBackend::HandleKey(Input& input, const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    if (sym == SDLK_F11 || (sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT))) {
        if (!key.repeat) ToggleFullscreen();
        return;
    }
    const auto mapped = SdlInputMap::KeyOf(sym);
    // Held arrows repeat; the other keys act once per press.
    const bool arrow = mapped && (*mapped == Key::Left || *mapped == Key::Right || *mapped == Key::Up ||
                                  *mapped == Key::Down);
    if (mapped && (!key.repeat || arrow)) input.QueueKeyDown(*mapped, (key.keysym.mod & KMOD_SHIFT) != 0);
}

bool SdlBackend::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::ToggleFullscreen() {
    if (window_) SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateScreen();
}

void SdlBackend::WindowResized() {
    if (!fullscreen()) SDL_GetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
    UpdateScreen();
}

void SdlBackend::UpdateScreen() {
    const glm::ivec2 size = drawableSize();
    Screen::SetResolution(size.x, size.y);
}

glm::vec2 SdlBackend::FromWindow(float x, float y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    const glm::vec2 drawable = drawableSize();
    const glm::vec2 scale = drawable / glm::vec2(std::max(w, 1), std::max(h, 1));
    // The middle of the pixel under the point.
    return {(x + 0.5f) * scale.x, drawable.y - (y + 0.5f) * scale.y};
}

glm::vec2 SdlBackend::FromTouch(float x, float y) const {
    const glm::vec2 drawable = drawableSize();
    return {x * drawable.x, (1.0f - y) * drawable.y};
}

}  // namespace Engine
