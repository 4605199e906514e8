#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "framework/core/CandyObjectType.h"
#include "framework/events/EventTypes.h"
#include "tests/support/BoardLevel.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/PointerScript.h"

class BoardFlowChecker;
class BoardMatchController;
class PuzzleSelectSystem;
class RotateButton;
class RotateButtonSpecialTaskCheck;
struct MatchData;

namespace TwirlTests {

// A board level set up for play: the BoardLevel rig plus the board's flow,
// match controller, button check and tap selection, a camera looking
// straight down on the board and the ground under it, and a recorder of the
// board's events. Taps go through the main camera, as a player's would.
//
// A starting board is written as one string per row, row 0 first, one
// letter per column: R Y B T G O P the seven colours, X a bomb, K a rocket,
// Q a one-hit box, D a double box, U a balloon, L a plate, '.' a random
// colour; Rows() answers in the same letters with '-' for an empty node.
class BoardPlayRig {
public:
    explicit BoardPlayRig(const std::vector<std::string>& rows, int colorCount = 4);
    ~BoardPlayRig();

    // The match rules, to change before StartLevel.
    MatchData& match();
    // Runs the level's initialisation and the start fill, opens every button
    // and lets the arrivals land, then clears the recorder: tests begin at a
    // still, full board.
    void StartLevel();

    // Frames of 1/60 s; every frame's board invariants must hold.
    void Step(int frames = 1);
    // Runs until `seconds` of game time after `from`.
    void RunUntil(double from, double seconds);
    // Runs until the bus has been quiet for a second; false if that did not
    // happen within maxSeconds.
    bool RunUntilStill(double maxSeconds = 30.0);

    void TapButton(int row, int column);
    void TapNode(int row, int column);
    void TapWorld(const glm::vec3& world);
    // Raises an event on the bus, with an optional record.
    void Raise(Zu::Managers::Events::EventTypes type, Zu::Managers::Events::EventArgs* args = nullptr);

    BoardLevel& level() { return level_; }
    EventRecorder& recorder() { return *recorder_; }
    Node& NodeAt(int row, int column) { return level_.node(row, column); }
    // The button whose first node is (row, column).
    RotateButton& ButtonAt(int row, int column);
    BoardMatchController& matchController() { return *matchController_; }
    BoardFlowChecker& flowChecker() { return *flowChecker_; }
    PuzzleSelectSystem& selection() { return *selection_; }
    RotateButtonSpecialTaskCheck& buttonCheck() { return *buttonCheck_; }

    std::vector<std::string> Rows();
    double Now();
    // Times of every raise of type since the recorder was last cleared.
    std::vector<double> Times(Zu::Managers::Events::EventTypes type) const;

    // Where a tap beside the board hits the ground, `gap` units beyond the
    // right edge of the nodes' tiles, level with row `row`.
    glm::vec3 BesideBoard(int row, float gap);

private:
    void AddPlayComponents();

    BoardLevel level_;
    Engine::PointerScript pointer_;
    std::unique_ptr<EventRecorder> recorder_;
    BoardMatchController* matchController_ = nullptr;
    BoardFlowChecker* flowChecker_ = nullptr;
    PuzzleSelectSystem* selection_ = nullptr;
    RotateButtonSpecialTaskCheck* buttonCheck_ = nullptr;
};

std::shared_ptr<BoardStartInfo> StartInfoOf(const std::vector<std::string>& rows);
char LetterOf(CandyObjectType kind);

}  // namespace TwirlTests
