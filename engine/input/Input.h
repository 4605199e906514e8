#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEventData.h"

namespace Engine {

class GameObject;
class PointerRaycaster;

// The primary pointer: the mouse's left button on the desktop, the first
// touch on a phone. The backend queues what happened since the last frame
// (mouse and touch events both become these calls; a backend that also gets
// mouse events synthesised from touches passes only one of the two), and
// World calls BeginFrame first thing in every frame, which applies the queue
// in order:
// - the per-frame state below answers for the whole frame;
// - each event goes to the user interface's handlers (PointerHandlers.h),
//   found through the installed PointerRaycaster.
// A down while already held, or an up while not held, is ignored. Events
// queued during BeginFrame (by a handler) wait for the next frame.
//
// Key presses queue the same way and answer for the frame that applies
// them. A key press puts the input in key mode (a focus shows), a pointer
// press takes it out again.
class Input {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Backend side; pixels with the origin at the bottom left.
    void QueuePointerDown(const glm::vec2& pixel);
    void QueuePointerMove(const glm::vec2& pixel);
    void QueuePointerUp(const glm::vec2& pixel);
    // shift: held with Shift (Tab goes backwards).
    void QueueKeyDown(Key key, bool shift = false);
    // Notches of a mouse wheel or a two-finger scroll; positive away from the user.
    void QueueWheel(float steps);

    void BeginFrame();

    // The pointer went down (up) at least once since the last frame.
    bool PrimaryDownThisFrame() const { return downThisFrame_; }
    bool PrimaryUpThisFrame() const { return upThisFrame_; }
    // Held at the end of the events applied this frame.
    bool PrimaryHeld() const { return held_; }
    // The last press of this frame went down on a user interface element,
    // which took it: world-space input (the board) leaves such a press alone.
    bool PrimaryDownTakenByInterface() const { return downThisFrame_ && pressTaken_; }
    // The last known pointer position in pixels, z = 0 (ready for
    // Camera::ScreenPointToRay).
    glm::vec3 Position() const { return glm::vec3(position_, 0.0f); }

    struct KeyPress {
        Key key;
        bool shift;
    };
    // The keys pressed since the last frame, in order.
    const std::vector<KeyPress>& KeysThisFrame() const { return keys_; }
    bool KeyDownThisFrame(Key key) const;
    // The wheel's notches since the last frame, summed.
    float WheelThisFrame() const { return wheel_; }
    // What a key does to a focused element: its down, up and click handlers
    // run as for a tap at pixel; the pointer itself stays where it is.
    void Activate(GameObject& element, const glm::vec2& pixel);
    // A key was pressed after the last pointer press.
    bool KeyMode() const { return keyMode_; }

    // The user interface installs its raycaster; null removes it. The
    // raycaster must outlive its installation.
    void SetPointerRaycaster(PointerRaycaster* raycaster) { raycaster_ = raycaster; }

private:
    enum class Kind { Down, Move, Up, Key, Wheel };
    struct Event {
        Kind kind;
        glm::vec2 pixel;
        KeyPress key{Key::Enter, false};
        float wheel = 0.0f;
    };

    void Apply(const Event& event);
    void Press(const glm::vec2& pixel);
    void Drag(const glm::vec2& pixel);
    void Release(const glm::vec2& pixel);
    GameObject* Hit(const glm::vec2& pixel) const;
    PointerEventData Data() const;

    std::vector<Event> queue_;
    std::vector<Event> applying_;
    std::vector<KeyPress> keys_;
    bool keyMode_ = false;
    float wheel_ = 0.0f;
    PointerRaycaster* raycaster_ = nullptr;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    bool held_ = false;
    bool pressTaken_ = false;
    glm::vec2 position_{0.0f};
    glm::vec2 pressPosition_{0.0f};
    glm::vec2 delta_{0.0f};
    // The element the current press went down on.
    Ref<GameObject> pressed_;
};

}  // namespace Engine
