#pragma once
#include <glm/glm.hpp>

namespace Engine {

class Input;

// Turns the page's mouse and touch events into the pointer's (Input).
// Positions come in CSS pixels from the viewport's top left (clientX/Y);
// Input gets drawable pixels from the canvas's bottom left.
//
// The first finger down is the pointer until it lifts or is cancelled;
// other fingers are ignored. A browser follows a touch with mouse events of
// its own (for pages written for the mouse); the backend cancels those, and
// any that still arrive while a finger is down or within kTouchEchoMs of the
// last touch are dropped, so one tap is one press and one release.
class WebPointer {
public:
    static constexpr double kTouchEchoMs = 1000.0;

    explicit WebPointer(Input& input) : input_(input) {}

    // Where the canvas is (its top left in CSS pixels), its CSS size and its
    // drawable size.
    void SetCanvas(const glm::vec2& origin, const glm::vec2& cssSize, const glm::ivec2& pixels);

    // Left button only; times are the events' timestamps in milliseconds.
    void MouseDown(const glm::vec2& client, double timeMs);
    void MouseMove(const glm::vec2& client, double timeMs);
    void MouseUp(const glm::vec2& client, double timeMs);
    void TouchStart(long id, const glm::vec2& client, double timeMs);
    void TouchMove(long id, const glm::vec2& client, double timeMs);
    // A lifted or cancelled finger.
    void TouchEnd(long id, const glm::vec2& client, double timeMs);

    // Client CSS pixels to drawable pixels (the middle of the CSS pixel),
    // and back.
    glm::vec2 ToPixel(const glm::vec2& client) const;
    glm::vec2 ToClient(const glm::vec2& pixel) const;

private:
    bool MouseIsEcho(double timeMs) const;

    Input& input_;
    glm::vec2 origin_{0.0f};
    glm::vec2 cssSize_{1.0f};
    glm::vec2 pixels_{1.0f};
    long finger_ = 0;
    bool fingerDown_ = false;
    bool touched_ = false;
    double lastTouchMs_ = 0.0;
};

}  // namespace Engine
