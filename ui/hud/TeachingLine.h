#pragma once
#include <cstdint>
#include <string>

#include "framework/core/IInitializable.h"
#include "ui/panels/PanelManager.h"

namespace Engine::UI {
class Text;
}

// One short line that says in words what the game shows: on the tutorial
// level, once the goal card has gone, what a tap does; the first time a bomb
// or rocket forms, how it goes off; the first level with a skill for sale,
// how to buy and place it. Each line shows once per player (the store keeps
// "Taught.Tap", "Taught.Special", "Taught.Skill"), over the top panel where
// it never covers the board, and lets every tap through: any tap dismisses
// it, and that tap still plays.
class TeachingLine : public Zu::Managers::Menu::PanelManager, public Zu::Managers::IInitializable {
public:
    static constexpr const char* kTapKey = "Taught.Tap";
    static constexpr const char* kSpecialKey = "Taught.Special";
    static constexpr const char* kSkillKey = "Taught.Skill";

    void Initialize() override;
    void Update() override;

    bool Showing() const { return showing; }

    // Authored; the lines are message keys.
    Engine::UI::Text* textMesh = nullptr;
    std::string tapLine;
    std::string specialLine;
    std::string skillLine;

private:
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    void LevelStart(Zu::Managers::Events::EventArgs* args);
    void GoalClosed(Zu::Managers::Events::EventArgs* args);
    void SpecialFormed(Zu::Managers::Events::EventArgs* args);
    void LevelOver(Zu::Managers::Events::EventArgs* args);
    // Shows text unless the store says it was shown before; remembers it.
    void Teach(const char* key, const std::string& message);
    void Dismiss();

    bool inPlay = false;
    bool showing = false;
    std::uint64_t shownFrame = 0;
};
