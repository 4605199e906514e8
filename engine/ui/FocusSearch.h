#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Where keys and gamepads move a focus. Screen pixels, origin bottom left.
class FocusSearch {
public:
    enum class Direction { Left, Right, Up, Down };

    struct Target {
        GameObject* object = nullptr;
        glm::vec2 centre{0.0f};
        glm::vec2 size{0.0f};
    };

    // The index of the point that a move from `from` in direction reaches:
    // of the points ahead (more than a pixel along the direction), the one
    // with the least distance along it plus twice the distance across it;
    // -1 when no point lies ahead.
    static int Nearest(const glm::vec2& from, Direction direction, const std::vector<glm::vec2>& points);

    // The interface elements a tap could press now: each object of the
    // active canvases with a pointer click or up handler that is enabled,
    // interactable, and the topmost hit (or under it) at its own centre. In
    // reading order: top to bottom, then left to right.
    static void Reachable(std::vector<Target>& out);
};

}  // namespace Engine::UI
