/*
 * Passes events and frames on to a window it does not own, which must outlive it.
 */
#include "engine/platform/sdl/ScreenshotBackend.h"

#include "engine/platform/PngWriter.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Image.h"

namespace Engine {

ScreenshotBackend::ScreenshotBackend(SdlBackend& window, float frameTime) : window_(window), frameTime_(frameTime) {}

bool ScreenshotBackend::PollEvents(World& world) { return window_.PollEvents(world); }

// This class does not call the window's NextFrameDelta, which is what starts its pacing.
void ScreenshotBackend::Present(World& world) { window_.Present(world); }

bool ScreenshotBackend::Save(const std::string& path) const { return PngWriter::Write(path, window_.Capture()); }

}  // namespace Engine
