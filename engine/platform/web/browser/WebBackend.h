#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Backend.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/web/WebPointer.h"

struct EmscriptenKeyboardEvent;
struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenVisibilityChangeEvent;

namespace Engine {

class OpenAlAudioBackend;
class Renderer;

// The browser: a WebGL 2 context on the page's canvas feeding the same
// OpenGL ES 3.0 renderer and interface pass as the desktop; the canvas's
// drawing buffer kept at its CSS size times the device pixel ratio (checked
// every frame, so rotating the phone or zooming follows); mouse and touch on
// the canvas driving the pointer through WebPointer (touches are cancelled,
// so the browser adds no mouse events of its own); frames paced by
// FramePacer; the arrows, Tab, Enter, Space and Escape (WebKeyMap) and the
// phone's back gesture (Key::Back, the page keeping one history entry of its
// own to go back from) fed to Input as keys; and the sound output (OpenAlAudioBackend) opened inside the
// first tap or click, as browsers require, then fed once a frame. A frame
// that would show nothing new is not drawn (Renderer::RenderMainIfChanged):
// the browser keeps showing the canvas it last composited.
//
// A hidden page (another tab or app, the screen off) is paused as an app
// losing focus is: no frame is due, so game time and real time in the game
// stand still, and the sound is suspended; shown again, it resumes where it
// was, the hidden time left out. Hiding and pagehide (the page closed or
// left) both write the store's pending changes, so none is lost.
//
// The page lays the canvas out; this never changes its CSS size.
class WebBackend final : public Backend {
public:
    // selector names the canvas, e.g. "#canvas".
    WebBackend(World& world, std::string selector);
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    // Whether the display tick now should run a frame (Time::targetFrameRate);
    // never while the page is hidden.
    bool FrameDue();
    bool paused() const { return hidden_; }
    // Writes what the store still holds back (a write the browser refused).
    void FlushStore();

    bool PollEvents(World& world) override;
    float NextFrameDelta() override { return pacer_.frameSeconds(); }
    void Present(World& world) override;

    const WebPointer& pointer() const { return pointer_; }
    // "off" until the first tap, then the browser's audio state
    // ("running", "suspended", ...).
    std::string audioState() const;
    // The browser went back (the back gesture or button).
    void Back();

private:
    bool CreateContext();
    void ListenToPointer();
    void UpdateCanvas();
    // A tap or click: the moment the browser lets sound start.
    void OnGesture();
    void SetHidden(bool hidden);
    // The page's event callbacks (EM_BOOL results: true cancels the event).
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

    World& world_;
    std::string selector_;
    int context_ = 0;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<OpenAlAudioBackend> audio_;
    bool audioTried_ = false;
    bool hidden_ = false;
    WebPointer pointer_;
    FramePacer pacer_;
    glm::ivec2 pixels_{0};
    std::string error_;
};

}  // namespace Engine
