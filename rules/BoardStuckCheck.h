#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/IInitializable.h"
#include "framework/events/StringArgs.h"

class PuzzleSelectSystem;

namespace Zu::Managers::Events {
class EventArgs;
}

// Ends a level that can no longer be played, so it never hangs: boxes that
// fall next to every rotate button can close them all. Once the level has
// started, when the board has waited for the player for kStuckSeconds of
// game time (its flow idle, selection on, no skill armed) with no rotate
// button open and no bomb or rocket to tap, the level is lost: the line
// kStuckLog is logged, the kStuckKey message shown over the board and LevelFail raised,
// which ends selection and brings the fail panel.
class BoardStuckCheck : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    static constexpr double kStuckSeconds = 2.0;
    static constexpr const char* kStuckKey = "board.stuck";  // "NO MOVES POSSIBLE" in English
    static constexpr const char* kStuckLog = "No rotate button can turn and nothing can be tapped: the level is lost";

    // Takes the level's selection; registers LevelStart until the level ends.
    void Initialize() override;
    void Update() override;
    void LevelStart(Zu::Managers::Events::EventArgs* args);

private:
    bool Stuck() const;
    void EndLevel();

    Engine::Ref<PuzzleSelectSystem> selection;
    bool started = false;
    bool ended = false;
    double stuckSince = -1.0;
    // The message's record, with its room made at the level's set-up.
    Zu::Managers::Events::StringArgs message{std::string()};
};
