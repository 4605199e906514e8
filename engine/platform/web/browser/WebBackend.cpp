/*
 * Connects the engine to one canvas on a web page. The constructor makes the WebGL 2 context,
 * sizes the canvas and builds the renderer, and only then registers the page's event callbacks, so
 * a failed start leaves error_ set and no listeners. From then on the browser calls in: mouse,
 * touch and key callbacks pass input on, and visibility changes pause and resume. The frame loop
 * asks FrameDue, while PollEvents and Present do the work of a frame. The static callbacks get the
 * backend from their user pointer; the two exported C functions reach it through pageBackend.
 */
#include "engine/platform/web/browser/WebBackend.h"

#include <algorithm>
#include <cmath>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/web/WebKeyMap.h"
#include "engine/platform/web/browser/OpenAlAudioBackend.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlApi.h"
#include "engine/store/PlayerStore.h"
#include "engine/time/Time.h"

// In the page: the canvas's place and CSS size in the viewport, and the
// pixel ratio; out[0..4] = left, top, width, height, devicePixelRatio.
EM_JS(void, twirl_canvas_layout, (const char* selector, double* out), {
    const canvas = document.querySelector(UTF8ToString(selector));
    const rect = canvas ? canvas.getBoundingClientRect() : {left : 0, top : 0, width : 1, height : 1};
    const values = [rect.left, rect.top, rect.width, rect.height, window.devicePixelRatio || 1];
    for (let i = 0; i < values.length; ++i) HEAPF64[(out >> 3) + i] = values[i];
});

// Calls twirl_page_hide when the page goes away (closed, navigated from, or
// put in the back-forward cache).
EM_JS(void, twirl_listen_page_hide, (), {
    addEventListener('pagehide', () => _twirl_page_hide());
});

// The back gesture: one history entry of the page's own, put back each time
// the browser leaves it, so going back stays on the page and calls
// twirl_back.
EM_JS(void, twirl_listen_back, (), {
    history.pushState({twirl : true}, "");
    addEventListener('popstate', () => {
        history.pushState({twirl : true}, "");
        _twirl_back();
    });
});

namespace {

// The DOM numbers the main mouse button 0, the middle one 1 and the right one 2.
constexpr unsigned short kLeftButton = 0;

// The backend whose store pagehide flushes (one page, one backend).
Engine::WebBackend* pageBackend = nullptr;

// Viewport CSS pixels, the same space as the canvas's left and top that UpdateCanvas gives to
// pointer_.
glm::vec2 ClientOf(const EmscriptenMouseEvent& event) {
    return {static_cast<float>(event.clientX), static_cast<float>(event.clientY)};
}

glm::vec2 ClientOf(const EmscriptenTouchPoint& touch) {
    return {static_cast<float>(touch.clientX), static_cast<float>(touch.clientY)};
}

}  // namespace

namespace Engine {

WebBackend::WebBackend(World& world, std::string selector)
    : world_(world), selector_(std::move(selector)), pointer_(world.input()) {
    // A failed start still leaves an object: renderer_ stays null, so valid() is false and error()
    // says why.
    if (!CreateContext()) return;
    // pixels_ starts at 0 by 0 and the computed size is at least 1 by 1, so this first call always
    // sets the canvas size and Screen's resolution.
    UpdateCanvas();
    renderer_ = std::make_unique<Renderer>();
    if (!renderer_->valid()) {
        error_ = "the built-in shaders did not build (see the log)";
        // valid() tests this pointer, so a renderer that failed must not stay in it.
        renderer_.reset();
        return;
    }
    CanvasPass::Install(*renderer_);
    ListenToPointer();
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    // Set before the pagehide and back listeners exist, as both exported functions do nothing
    // while it is null.
    pageBackend = this;
    twirl_listen_page_hide();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    twirl_listen_back();
    // A page can load already hidden, in a background tab, and no change event tells of that.
    // hidden_ is set directly, so nothing is logged or flushed for it.
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = visibility.hidden;
}

// Listeners go first, so no callback gets a pointer to a dead backend. The pagehide and popstate
// listeners were added from JavaScript and stay; with pageBackend null their calls do nothing. The
// renderer goes before the context, so GL calls made while it is destroyed still have one.
WebBackend::~WebBackend() {
    if (pageBackend == this) pageBackend = nullptr;
    emscripten_html5_remove_all_event_listeners();
    audio_.reset();
    renderer_.reset();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebBackend::CreateContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // WebGL 2 is the browser's form of OpenGL ES 3.0.
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // With an alpha channel, alpha values left by blending would let the page show through the
    // canvas.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;  // interface masks
    attributes.antialias = EM_TRUE;
    context_ = emscripten_webgl_create_context(selector_.c_str(), &attributes);
    // Creation reports failure as zero or a negative code. The context must be current before the
    // renderer makes its first GL call.
    if (context_ <= 0 || emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS) {
        error_ = "the browser gave no WebGL 2 context for " + selector_;
        return false;
    }
    return true;
}

void WebBackend::ListenToPointer() {
    const char* canvas = selector_.c_str();
    // Presses start on the canvas; moves and releases are followed over the
    // whole window, so a drag that leaves the canvas still ends.
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    // Unlike the mouse, a touch keeps sending its events to the element it started on, so the
    // canvas alone is enough here.
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
}

int WebBackend::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    // On a move, button does not tell which buttons are held, so only presses and releases are
    // filtered by it.
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && event->button != kLeftButton) return EM_FALSE;
    WebPointer& pointer = backend.pointer_;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            pointer.MouseDown(ClientOf(*event), event->timestamp);
            backend.OnGesture();
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: pointer.MouseMove(ClientOf(*event), event->timestamp); break;
        case EMSCRIPTEN_EVENT_MOUSEUP: pointer.MouseUp(ClientOf(*event), event->timestamp); break;
        default: break;
    }
    return EM_FALSE;  // the rest of the page keeps its own mouse
}

int WebBackend::OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
    const std::optional<Key> key = WebKeyMap::KeyOf(event->key);
    // Shift is not among these: it travels with the key, so Shift+Tab arrives as Tab with the
    // shift flag set.
    if (!key || event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;  // the browser's own shortcuts
    static_cast<WebBackend*>(self)->world_.input().QueueKeyDown(*key, event->shiftKey);
    return EM_TRUE;  // no scrolling, no focus moving off the canvas
}

// Going back reaches the page as popstate, not as a key event, so it joins the same queue as
// OnKey's keys here.
void WebBackend::Back() { world_.input().QueueKeyDown(Key::Back); }

int WebBackend::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    WebPointer& pointer = backend.pointer_;
    const double time = event->timestamp;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that are down but did nothing. With two fingers down and
        // one lifting, only the lifted one is passed on.
        if (!touch.isChanged) continue;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: pointer.TouchStart(touch.identifier, ClientOf(touch), time); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: pointer.TouchMove(touch.identifier, ClientOf(touch), time); break;
            default: pointer.TouchEnd(touch.identifier, ClientOf(touch), time); break;  // end and cancel
        }
    }
    // Browsers let sound start from the end of a touch, not from its start, and a cancelled touch
    // does not count.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) backend.OnGesture();
    // Cancelled, so the browser neither scrolls, zooms nor makes up mouse
    // events from the touch.
    return EM_TRUE;
}

int WebBackend::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<WebBackend*>(self)->SetHidden(event->hidden);
    return EM_FALSE;
}

void WebBackend::SetHidden(bool hidden) {
    // A repeated event with the same state must not flush, log or restart the pacer again.
    if (hidden == hidden_) return;
    hidden_ = hidden;
    Log::Write(hidden ? "Page hidden: paused" : "Page shown: resumed");
    if (hidden) {
        if (audio_) OpenAlAudioBackend::Suspend();
        // A phone may end a hidden page without a pagehide.
        FlushStore();
        return;
    }
    // Without this the hidden time would reach the game as part of the next frame.
    pacer_.Restart();
    if (audio_) OpenAlAudioBackend::ResumeAfterGesture();
}

// Runs on hiding and again on pagehide, so closing a page may call it twice. A failed flush is
// only logged, as nothing here can keep the page open for another try.
void WebBackend::FlushStore() {
    if (!world_.store().Flush()) Log::Write("Store: changes still pending as the page goes");
}

void WebBackend::OnGesture() {
    if (audio_) {
        OpenAlAudioBackend::ResumeAfterGesture();
        return;
    }
    // Open is tried once. If it failed, audio_ is still null and later taps end here instead of
    // failing and logging each time.
    if (audioTried_) return;
    audioTried_ = true;
    std::string error;
    audio_ = OpenAlAudioBackend::Open(world_.audio(), &error);
    Log::Write(audio_ ? "Audio: " + audio_->Describe() : "Audio: no sound (" + error + "); playing silently");
}

// Also "off" after a failed Open, since audio_ stays null then.
std::string WebBackend::audioState() const { return audio_ ? OpenAlAudioBackend::State() : "off"; }

// The hidden test comes first, so the pacer is not asked while the page is hidden.
bool WebBackend::FrameDue() { return !hidden_ && pacer_.Due(emscripten_get_now(), Time::targetFrameRate()); }

// Input arrives through the callbacks between frames, so there is no queue to drain, and nothing
// here can end the run.
bool WebBackend::PollEvents(World&) {
    UpdateCanvas();
    if (audio_) audio_->Feed();
    return true;
}

void WebBackend::UpdateCanvas() {
    double layout[5] = {0.0, 0.0, 1.0, 1.0, 1.0};
    twirl_canvas_layout(selector_.c_str(), layout);
    const glm::vec2 css(static_cast<float>(layout[2]), static_cast<float>(layout[3]));
    // A canvas of 411.4 by 800 CSS pixels at ratio 2.625 gives 1080 by 2100 (1079.925 rounded).
    // The floor of 1 keeps a collapsed canvas from giving a zero height, which Camera::aspect
    // divides by.
    const glm::ivec2 pixels(std::max(1L, std::lround(layout[2] * layout[4])),
                            std::max(1L, std::lround(layout[3] * layout[4])));
    // Setting a canvas's size clears it, even to the same size, so this is done only on a change.
    if (pixels != pixels_) {
        pixels_ = pixels;
        emscripten_set_canvas_element_size(selector_.c_str(), pixels.x, pixels.y);
        Screen::SetResolution(pixels.x, pixels.y);
    }
    // Done on each call, as scrolling moves the canvas without changing its size.
    pointer_.SetCanvas({static_cast<float>(layout[0]), static_cast<float>(layout[1])}, css, pixels_);
}

void WebBackend::Present(World&) {
    if (!renderer_) return;
    // Framebuffer 0 is the canvas's own drawing buffer; another may have been left bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer_->RenderMainIfChanged(pixels_.x, pixels_.y);
}

}  // namespace Engine

// The page's script calls this by name: extern "C" keeps the name unmangled, and
// EMSCRIPTEN_KEEPALIVE keeps the linker from dropping a function that no C++ code calls.
extern "C" EMSCRIPTEN_KEEPALIVE void twirl_page_hide() {
    if (pageBackend) pageBackend->FlushStore();
}

// Runs after the popstate listener has put the page's history entry back, so the next back gesture
// is caught too.
extern "C" EMSCRIPTEN_KEEPALIVE void twirl_back() {
    if (pageBackend) pageBackend->Back();
}
