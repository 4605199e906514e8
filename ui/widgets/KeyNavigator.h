#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/ui/FocusSearch.h"

namespace Engine::UI {
class RectTransform;
}

// Keyboard and gamepad play. A focus moves over what a tap could reach, in
// one of two zones:
// - the board, while the player may tap it (selection on, no interface
//   element over the board's centre): the rotate buttons, or the nodes
//   while a skill is armed. The arrows move to the nearest target in their
//   direction, Enter or Space turns the button or places the skill.
// - the interface: every element a tap could press now (FocusSearch). Tab
//   (Shift+Tab backwards) walks them in reading order, the board being one
//   more stop while it is open; the arrows move to the nearest in their
//   direction; Enter or Space presses the element as a tap would.
// The first key press only shows the focus. When the focused target goes (a
// panel opened or closed, a level ended), the focus moves by itself to the
// first open button on the board while the board is open, else to the
// element nearest the screen's centre. Escape and Back press the first
// shown of the backButtons names (the top panel's close), else open the
// settings; Start toggles the settings. The ring shows around the focus
// from the first key press and hides on the next pointer press.
//
// Lives on the menu canvas for the whole run; the ring is authored on it.
class KeyNavigator : public Engine::Behaviour {
public:
    void Update() override;

    // Authored.
    Engine::UI::RectTransform* ring = nullptr;
    // Closes of the panels that can lie on top, topmost first.
    std::vector<std::string> backButtons;
    std::string settingsButton = "SettingsButton";
    std::string settingsCloseButton = "CloseButton";

    // What the focus is on now (for tests): a board target's screen pixel or
    // an interface element's object; neither while nothing is focused.
    bool OnBoard() const { return zone == Zone::Board && boardIndex >= 0; }
    Engine::GameObject* FocusedElement() const { return zone == Zone::Interface ? focused.Get() : nullptr; }
    int BoardIndex() const { return zone == Zone::Board ? boardIndex : -1; }

private:
    enum class Zone { None, Board, Interface };
    struct BoardTarget {
        glm::vec2 pixel;
        float size;
    };

    void Handle(Engine::Key key, bool shift);
    void Move(Engine::UI::FocusSearch::Direction direction);
    void Tab(bool backwards);
    void Press();
    bool PressNamed(const std::string& name);
    // Drops a focus that is no longer there; true when one remains.
    bool Validate();
    void PickInitial();

    bool BoardOpen() const;
    bool SkillArmed() const;
    std::vector<BoardTarget> BoardTargets() const;
    const Engine::UI::FocusSearch::Target* FocusedTarget() const;
    void ShowRing();

    Zone zone = Zone::None;
    int boardIndex = -1;
    bool boardArmed = false;
    Engine::Ref<Engine::GameObject> focused;
    std::vector<Engine::UI::FocusSearch::Target> targets;
};
