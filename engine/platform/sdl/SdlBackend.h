#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Backend.h"
#include "engine/platform/sdl/PresentPacer.h"
#include "engine/platform/sdl/SdlInputMap.h"
#include "engine/render/FramePieces.h"

struct SDL_Window;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace Engine {

class EdgeFilter;
class FrameFence;
class Image;
class Input;
class OffscreenTarget;
class Renderer;

struct SdlWindowSettings {
    std::string title = "Twirl";
    // Window size in points; portrait like a phone.
    int width = 540;
    int height = 960;
    bool hidden = false;
    // SDL's off-screen video driver (EGL, no display needed) unless
    // SDL_VIDEODRIVER names another.
    bool offscreen = false;
    // What a shown window presents the moment it exists, before the renderer
    // is built and the game draws its first frame.
    glm::vec4 firstColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// The desktop: an SDL2 window (resizable, high-density aware) with an OpenGL
// ES 3.0 context and vertical sync off. Mouse and touch both drive the
// pointer: the left button, or the first finger down until it lifts;
// mouse events that SDL makes up from touches are ignored. The keyboard and
// game controllers (SDL's game controller API, opened as they are plugged
// in; not for hidden windows) give the Keys of SdlInputMap; F11 and Alt+Enter switch between the
// window and fullscreen, which the game never sees. Frames are paced
// to Time::targetFrameRate when it is set (PresentPacer: a frame drawn waits
// for its turn just before its swap). Present draws the frame through
// the main camera (after the frame's destruction, so nothing destroyed this
// frame shows), the interface canvases on top, into a target of the
// window's size, copies it to the window and swaps; the same pixels stay
// readable with Capture(). The target is multisampled on a GPU; on a
// software rasteriser it has one sample and an EdgeFilter smooths edges
// for a fraction of the cost. A frame that would show nothing new (see
// Renderer::RenderMainIfChanged) is neither drawn nor swapped: the window
// keeps the last one until something changes, the window is resized or
// exposed. On a software rasteriser the scene is kept without its
// background (Renderer::SetBackgroundApart) and filtered as a layer into a
// target of its own, and the background is put behind it into the kept
// finished frame, all only over the part that changed
// (Renderer::SetPartialRedraw); the finished frame is copied to the
// window. A step of the background's colours is one pass behind the kept
// layer and the copy: no scene, no filter (but when the colours moved the
// filter's weights, EdgeFilter::Behind). A
// frame waits for the one before it to be drawn (FrameFence) before it
// draws: at most one frame is queued.
//
// Without a display, SDL's "offscreen" video driver (SDL_VIDEODRIVER) gives
// the same context through EGL.
class SdlBackend final : public Backend {
public:
    explicit SdlBackend(const SdlWindowSettings& settings = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    // Takes the window off the screen, with its context and everything drawn
    // through it, and leaves SDL running for the rest of the process (its
    // sound device may still be closing); the backend then draws nothing.
    // The destructor does it too.
    void CloseWindow();
    // Why the window or its context could not be made.
    const std::string& error() const { return error_; }
    // Null while not valid.
    Renderer* renderer() { return renderer_.get(); }

    // Drawable size in pixels (larger than the window on dense displays).
    glm::ivec2 drawableSize() const;
    void SetWindowSize(int width, int height);
    // The window's size in points the last time it was not fullscreen.
    glm::ivec2 windowedSize() const { return windowedSize_; }
    bool fullscreen() const;
    void ToggleFullscreen();

    // The frame last presented, rows from the bottom up; empty before one.
    Image Capture() const;

    bool PollEvents(World& world) override;
    float NextFrameDelta() override;
    void Present(World& world) override;

private:
    void Handle(World& world, const SDL_Event& event);
    // With the edge filter: filters what the scene redrew into filtered_,
    // puts the background behind it into shown_ and copies that to the window.
    void Finish();
    void HandleKey(Input& input, const SDL_KeyboardEvent& key);
    void WindowResized();
    void UpdateScreen();
    // Window points (origin top left) to drawable pixels (origin bottom left).
    glm::vec2 FromWindow(float x, float y) const;
    // Touch coordinates (0..1 of the window, origin top left) to pixels.
    glm::vec2 FromTouch(float x, float y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    // The frame is drawn into frame_; with the edge filter, that is the
    // scene without its background, kept filtered in filtered_ and finished
    // in shown_.
    std::unique_ptr<OffscreenTarget> frame_;
    std::unique_ptr<EdgeFilter> edgeFilter_;  // only on a software rasteriser
    std::unique_ptr<OffscreenTarget> filtered_;
    std::unique_ptr<OffscreenTarget> shown_;
    std::unique_ptr<FrameFence> lastFrame_;  // a frame waits for the one before it
    // The background's luminance filtered_ was filtered for.
    glm::vec2 filteredBehind_{-1.0f};
    std::string error_;
    PresentPacer pacer_;
    std::int64_t finger_ = 0;
    bool fingerDown_ = false;
    bool closed_ = false;
    bool controllers_ = false;
    glm::ivec2 windowedSize_{0};
    SdlInputMap inputMap_;
};

}  // namespace Engine
