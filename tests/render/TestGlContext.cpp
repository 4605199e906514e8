/*
 * Makes the window only when the offscreen context is not valid; if both fail, error_ joins their
 * two messages. Drivers are pinned after the window has come up, since the search sees only
 * libraries already loaded.
 */
#include "tests/render/TestGlContext.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <vector>

namespace Engine {

TestGlContext::TestGlContext() : egl_(std::make_unique<OffscreenContext>()) {
    if (egl_->valid()) return;
    SdlWindowSettings settings;
    settings.hidden = true;
    window_ = std::make_unique<SdlBackend>(settings);
    if (window_->valid()) {
        KeepGraphicsDriversLoaded();
        return;
    }
    error_ = "EGL: " + egl_->error() + "; SDL window: " + window_->error();
    window_.reset();
}

TestGlContext::~TestGlContext() = default;

void KeepGraphicsDriversLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libEGL_mesa") || std::strstr(name, "libgallium")))
                static_cast<std::vector<std::string>*>(out)->push_back(name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD finds the mapped library without loading anything, and RTLD_NODELETE keeps it
    // mapped through every later dlclose.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace Engine
