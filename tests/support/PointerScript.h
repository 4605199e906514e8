#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace Engine {

class Input;

// Plays the primary pointer from a test the way the backend would: each call
// queues events that the next frame applies (World::Frame). Pixels have the
// origin at the bottom left.
class PointerScript {
public:
    explicit PointerScript(Input& input) : input_(input) {}

    void Press(const glm::vec2& pixel);
    void Move(const glm::vec2& pixel);
    void Release(const glm::vec2& pixel);
    // Down and up at the same pixel, both seen in the next frame.
    void Tap(const glm::vec2& pixel);

    // Where a world position shows on the screen through the main camera;
    // empty without a main camera or when the point is behind it or off the
    // screen, where no player could tap it.
    static std::optional<glm::vec2> ScreenPointOf(const glm::vec3& world);
    // Taps the screen point of world; false, queuing nothing, when there is
    // none.
    bool TapWorld(const glm::vec3& world);

private:
    Input& input_;
};

}  // namespace Engine
