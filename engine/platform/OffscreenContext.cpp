/*
 * Builds an OpenGL ES context in steps, each needing the one before: a process-wide display, the
 * API, a configuration, the context, then making it current. A step that fails leaves its reason
 * in error_ and the handles null, so valid() is false and the destructor has nothing to release.
 */
#include "engine/platform/OffscreenContext.h"

#include <cstring>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

namespace Engine {

namespace {

// Matches whole names in a space-separated list. A plain strstr would also find a name inside a
// longer one: "EGL_EXT_a" in "EGL_EXT_a_b" is refused here because '_' follows it. A null list, as
// a failed query returns, holds nothing.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length)
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    return false;
}

EGLDisplay OpenDisplay() {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        // An extension's function need not be exported by the library, so it is looked up at run
        // time. If the lookup or the initialisation fails, the default display is tried next.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

// One display for the whole process, never terminated by us: contexts come
// and go on it, and terminating makes Mesa unload its driver, which leaks.
// Initialising again is harmless and revives it should anyone else have
// terminated it.
EGLDisplay SharedDisplay() {
    // Opened once, on the first call; a failure is kept too, so later contexts do not try again.
    static const EGLDisplay display = OpenDisplay();
    if (display != EGL_NO_DISPLAY && !eglInitialize(display, nullptr, nullptr)) return EGL_NO_DISPLAY;
    return display;
}

}  // namespace

OffscreenContext::OffscreenContext() {
    EGLDisplay display = SharedDisplay();
    if (display == EGL_NO_DISPLAY) {
        error_ = "no EGL display";
        return;
    }
    // The bound API is state of the calling thread, and eglCreateContext makes a context for
    // whichever API is bound.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error_ = fmt::format("OpenGL ES is not available through EGL (0x{:x})", eglGetError());
        return;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // The call succeeds even when nothing matches, so the count has to be checked as well.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs == 0) {
        error_ = "no EGL configuration for OpenGL ES 3";
        return;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error_ = fmt::format("cannot create an OpenGL ES 3.0 context (0x{:x})", eglGetError());
        return;
    }
    // Without surfaceless contexts, a tiny pbuffer stands in for a window.
    EGLSurface surface = EGL_NO_SURFACE;
    if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
    }
    if (!eglMakeCurrent(display, surface, surface, context)) {
        error_ = fmt::format("cannot make the OpenGL ES context current (0x{:x})", eglGetError());
        // The members are not set yet and the destructor will return early, so both handles must
        // be released here. The message comes first because eglGetError reports only the latest
        // call.
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        eglDestroyContext(display, context);
        return;
    }
    display_ = display;
    surface_ = surface;
    context_ = context;
}

OffscreenContext::~OffscreenContext() {
    if (!context_) return;
    // A context that is still current is only marked for deletion, so it is let go before it is
    // destroyed.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
}

}  // namespace Engine
