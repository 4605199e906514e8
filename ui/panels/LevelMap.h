#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

// The level card's scrolling map of the game's levels, level 1 at the
// bottom: each level won shows its best stars and may be replayed, the
// current one stands out and plays, the later ones are locked. It opens at
// the current level and scrolls by drag, wheel and the Up and Down keys
// while shown.
class LevelMap : public Engine::Behaviour, public Engine::IDragHandler {
public:
    enum class State { Won, Current, Locked };
    struct Entry {
        Engine::GameObject* object = nullptr;
        Engine::UI::Image* disc = nullptr;
        std::vector<Engine::UI::Image*> stars;
        Engine::GameObject* lockMark = nullptr;
        State state = State::Locked;
    };

    static constexpr float kDragSlop = 12.0f;  // pixels; more is a drag, not a tap

    // Reads the store (the level, the level order, the stars) and opens
    // at the current level.
    void Show();
    void Hide() { shown = false; }
    void Update() override;
    void OnDrag(const Engine::PointerEventData& data) override;

    // In canvas units from the bottom: 0 shows level 1 at the bottom.
    float Scroll() const { return scroll; }
    float MaxScroll() const;
    void ScrollTo(float units);
    // Entry `index` taps: plays the current level, replays a won one.
    void Tap(int index);
    bool InView(int index) const;
    int CurrentIndex() const;

    // Authored.
    std::vector<std::string> levelNames;  // the scenes' names, in play order
    std::vector<Entry> entries;           // one per level name
    Engine::UI::RectTransform* content = nullptr;
    float viewportHeight = 900.0f;
    float entryStep = 200.0f;  // between entries' centres
    float margin = 120.0f;     // below the first entry's centre and above the last
    float keyStep = 200.0f;    // one key press scrolls this far
    float wheelStep = 120.0f;  // one wheel notch scrolls this far
    glm::vec4 wonColor{0.3f, 0.7f, 0.4f, 1.0f};
    glm::vec4 currentColor{1.0f, 0.7f, 0.2f, 1.0f};
    glm::vec4 lockedColor{0.5f, 0.5f, 0.6f, 1.0f};
    glm::vec4 starLit{1.0f, 0.8f, 0.2f, 1.0f};
    glm::vec4 starDim{0.0f, 0.0f, 0.0f, 0.15f};
    std::function<void()> onPlay;
    std::function<void(int)> onReplay;  // the index of the level to replay

private:
    float EntryY(int index) const { return margin + static_cast<float>(index) * entryStep; }
    void Paint(Entry& entry, State state, int stars) const;
    float PixelsPerUnit() const;

    float scroll = 0.0f;
    float dragged = 0.0f;  // pixels the current press has moved
    bool shown = false;
};
