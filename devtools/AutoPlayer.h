#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "devtools/AutoPlayStrategy.h"
#include "engine/core/Ref.h"

class PuzzleSelectSystem;

namespace Engine {
class GameObject;
class World;
}

// Plays the game headless as a player would. Once a frame, before the
// frame, it looks at the screen and does at most one thing, by a pointer
// tap like the script player's:
// - on a level whose board waits for the player (the flow idle, selection
//   on, some button open with a candy on each of its nodes), it taps the
//   rotate button its strategy picks, at the button's screen point through
//   the main camera;
// - otherwise it follows the menus: the win panel's next, the fail panel's
//   restart, the level card's play, the main menu's level button, at most
//   one click each half second of real time, and only where a tap would
//   reach the element now.
// With LevelEnd::Stop it leaves the win and fail panels standing and
// reports AtLevelEnd() instead, so a run can end with its level.
class AutoPlayer {
public:
    enum class LevelEnd { PlayOn, Stop };

    static constexpr double kMenuClickInterval = 0.5;

    explicit AutoPlayer(std::unique_ptr<AutoPlayStrategy> strategy, LevelEnd levelEnd = LevelEnd::PlayOn);

    void Update(Engine::World& world);

    // Rotate button taps made so far.
    std::int64_t Taps() const { return taps; }
    // The last Update found the win or the fail panel waiting for a click.
    bool AtLevelEnd() const { return atLevelEnd; }

    // Where a tap on the named interface element lands, if a tap there would
    // reach it now (shown, topmost under its centre, interactable).
    static std::optional<glm::vec2> Reachable(const std::string& name);

private:
    // Reachable for an element found already (null: none).
    static std::optional<glm::vec2> ReachableElement(const Engine::GameObject* element);

    // True when it tapped a rotate button.
    bool PlayMove(Engine::World& world);
    void FollowMenus(Engine::World& world);
    // The buttons a player could turn now; empty unless the board waits for input.
    std::vector<OpenButton> OpenButtons();
    bool SelectionOpen();

    std::unique_ptr<AutoPlayStrategy> strategy;
    LevelEnd levelEnd;
    std::int64_t taps = 0;
    bool atLevelEnd = false;
    std::uint64_t lastTapFrame = 0;
    double nextMenuClick = 0.0;
    // The level's selection system as last found: a level has one, so it is
    // looked for again only once it is gone or inactive.
    Engine::Ref<PuzzleSelectSystem> selection;
};
