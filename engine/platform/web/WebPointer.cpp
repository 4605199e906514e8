/*
 * Merges mouse and touch events into one pointer and queues its presses, moves and releases on
 * Input. Touch events record the time and the finger being followed, and the mouse handlers
 * consult that state before queueing anything. Positions go through ToPixel, which relies on the
 * last SetCanvas.
 */
#include "engine/platform/web/WebPointer.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Engine {

void WebPointer::SetCanvas(const glm::vec2& origin, const glm::vec2& cssSize, const glm::ivec2& pixels) {
    origin_ = origin;
    // Both sizes are at least 1, because ToPixel divides by one and ToClient by their ratio.
    cssSize_ = glm::max(cssSize, glm::vec2(1.0f));
    pixels_ = glm::max(glm::vec2(pixels), glm::vec2(1.0f));
}

glm::vec2 WebPointer::ToPixel(const glm::vec2& client) const {
    const glm::vec2 scale = pixels_ / cssSize_;
    // With the origin at (10, 20), a 400x300 CSS size and 800x600 pixels, client (10, 20) becomes
    // css (0.5, 0.5) and then pixel (1, 599).
    const glm::vec2 css = client - origin_ + 0.5f;
    return {css.x * scale.x, pixels_.y - css.y * scale.y};
}

glm::vec2 WebPointer::ToClient(const glm::vec2& pixel) const {
    const glm::vec2 scale = pixels_ / cssSize_;
    return origin_ + glm::vec2(pixel.x / scale.x, (pixels_.y - pixel.y) / scale.y) - 0.5f;
}

bool WebPointer::MouseIsEcho(double timeMs) const {
    // Without touched_, the initial time of 0 would drop mouse events in the page's first second.
    return fingerDown_ || (touched_ && timeMs - lastTouchMs_ < kTouchEchoMs);
}

void WebPointer::MouseDown(const glm::vec2& client, double timeMs) {
    if (!MouseIsEcho(timeMs)) input_.QueuePointerDown(ToPixel(client));
}

void WebPointer::MouseMove(const glm::vec2& client, double timeMs) {
    if (!MouseIsEcho(timeMs)) input_.QueuePointerMove(ToPixel(client));
}

void WebPointer::MouseUp(const glm::vec2& client, double timeMs) {
    if (!MouseIsEcho(timeMs)) input_.QueuePointerUp(ToPixel(client));
}

void WebPointer::TouchStart(long id, const glm::vec2& client, double timeMs) {
    touched_ = true;
    lastTouchMs_ = std::max(lastTouchMs_, timeMs);
    if (fingerDown_) return;
    fingerDown_ = true;
    finger_ = id;
    input_.QueuePointerDown(ToPixel(client));
}

void WebPointer::TouchMove(long id, const glm::vec2& client, double timeMs) {
    lastTouchMs_ = std::max(lastTouchMs_, timeMs);
    if (fingerDown_ && id == finger_) input_.QueuePointerMove(ToPixel(client));
}

void WebPointer::TouchEnd(long id, const glm::vec2& client, double timeMs) {
    lastTouchMs_ = std::max(lastTouchMs_, timeMs);
    if (!fingerDown_ || id != finger_) return;
    fingerDown_ = false;
    input_.QueuePointerUp(ToPixel(client));
}

}  // namespace Engine
