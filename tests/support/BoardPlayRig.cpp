/*
 * Turns boards written as letters into a running level that a test can tap and watch. The letters
 * become start data and options for BoardLevel, and the constructor then adds the recorder, the
 * play components, the camera and the ground. StartLevel must come before play, and changes to the
 * match rules before that. From then on time moves through Step, which checks the board's
 * invariants after each frame and reports a broken one as a test failure. The longer runs are
 * loops over Step, and RunUntilStill uses the recorder to tell when the board has come to rest.
 */
#include "tests/support/BoardPlayRig.h"

#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "authoring/BoardLayers.h"
#include "authoring/BoardLook.h"
#include "board/Board.h"
#include "board/BoardFlowChecker.h"
#include "board/BoardMatchController.h"
#include "board/BoardStartInfo.h"
#include "board/DataManager.h"
#include "board/MatchData.h"
#include "board/Node.h"
#include "board/PuzzleSelectSystem.h"
#include "board/RotateButton.h"
#include "board/RotateButtonSpecialTaskCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "tests/support/BoardInvariants.h"

namespace TwirlTests {

using Zu::Managers::Events::EventTypes;

namespace {

// The board's events the play tests read.
constexpr std::initializer_list<EventTypes> kBoardEvents{
    EventTypes::LevelStart,         EventTypes::CheckMatch,           EventTypes::CheckAndFillBoard,
    EventTypes::ExplosionNode,      EventTypes::PlayerMove,           EventTypes::ExplosionNodeStart,
    EventTypes::SpecialCandyExplosion, EventTypes::MatchDetected,     EventTypes::StartCountDownToCheckMatch,
    EventTypes::CheckRotateButtons, EventTypes::FormedSpecialCandy,   EventTypes::SpecialCandySkillUsed,
    EventTypes::LevelFail,          EventTypes::LevelSuccess};

// Small pools: they grow on demand, and every test builds a world.
constexpr PoolTableCounts kTestPools{24, 4, 2, 1, 2, 1, 2, 0};

// Read in both directions: SpawnOf looks up a kind by letter and LetterOf a letter by kind, so
// each kind should appear once. '.' has no entry, as it names no fixed kind.
const std::map<char, CandyObjectType>& Letters() {
    static const std::map<char, CandyObjectType> letters{
        {'R', CandyObjectType::RedCandy},    {'Y', CandyObjectType::YellowCandy},
        {'B', CandyObjectType::BlueCandy},   {'T', CandyObjectType::TurquoiseCandy},
        {'G', CandyObjectType::GreenCandy},  {'O', CandyObjectType::OrangeCandy},
        {'P', CandyObjectType::PurpleCandy}, {'X', CandyObjectType::BombCandy},
        {'K', CandyObjectType::RocketCandy}, {'Q', CandyObjectType::BoxOneSpecialTaskCandy},
        {'D', CandyObjectType::BoxDoubleSpecialTaskCandy}, {'U', CandyObjectType::BallonSpecialTaskCandy},
        {'L', CandyObjectType::PlateSpecialTaskCandy}, {'-', CandyObjectType::None}};
    return letters;
}

// Special candies are chosen by their pool alone and carry the type None; colours share the
// standard pool and are told apart by type. '.' is a standard candy of type None, which leaves its
// colour open. '-' maps to None as well, so in a starting board it gives the same data as '.', not
// an empty node. An unknown letter makes at() throw std::out_of_range.
CandySpawnData SpawnOf(char letter) {
    switch (letter) {
        case 'X': return {PoolID::BombCandy, CandyObjectType::None};
        case 'K': return {PoolID::RocketCandy, CandyObjectType::None};
        case 'Q': return {PoolID::BoxOneSpecialTaskCandy, CandyObjectType::None};
        case 'D': return {PoolID::BoxDoubleSpecialTaskCandy, CandyObjectType::None};
        case 'U': return {PoolID::BalloonOneSpecialTaskCandy, CandyObjectType::None};
        case 'L': return {PoolID::PlateSpecialTaskCandy, CandyObjectType::None};
        case '.': return {PoolID::StandardCandy, CandyObjectType::None};
        default: return {PoolID::StandardCandy, Letters().at(letter)};
    }
}

// Needs at least one row. The column count is taken from the first row, so the rows must be of
// equal length; nothing here checks it.
BoardLevelOptions OptionsOf(const std::vector<std::string>& rows, int colorCount) {
    BoardLevelOptions options;
    options.lines = static_cast<int>(rows.size());
    options.columns = static_cast<int>(rows.front().size());
    options.colorCount = colorCount;
    options.startInfo = StartInfoOf(rows);
    options.counts = kTestPools;
    return options;
}

template <typename T>
T* AddChild(Engine::GameObject& parent, const char* name) {
    return Engine::GameObject::Create(name, &parent.transform())->AddComponent<T>();
}

}  // namespace

std::shared_ptr<BoardStartInfo> StartInfoOf(const std::vector<std::string>& rows) {
    auto info = std::make_shared<BoardStartInfo>();
    for (const std::string& row : rows) {
        LineCandyTypeData line;
        for (char letter : row) line.CandySpawnDatas.push_back(SpawnOf(letter));
        info->BoardCandyTypeDatas.push_back(line);
    }
    return info;
}

// Searches the table by value; a kind without a letter gives '?', so Rows() still has one
// character per node.
char LetterOf(CandyObjectType kind) {
    for (const auto& [letter, k] : Letters())
        if (k == kind) return letter;
    return '?';
}

// level_ is declared before pointer_, and so built first, since the pointer takes the input of the
// level's world. The recorder listens before the level starts, so it also hears the start itself
// until StartLevel clears it.
BoardPlayRig::BoardPlayRig(const std::vector<std::string>& rows, int colorCount)
    : level_(OptionsOf(rows, colorCount)), pointer_(level_.harness().world().input()) {
    recorder_ = std::make_unique<EventRecorder>(level_.bus(), kBoardEvents);
    AddPlayComponents();
}

BoardPlayRig::~BoardPlayRig() = default;

// Adds the components under the existing level root, beside those BoardLevel made, and must run
// before the level is started.
void BoardPlayRig::AddPlayComponents() {
    Engine::World& world = level_.harness().world();
    world.BeginConstruction();
    Engine::GameObject& root = level_.levelRoot();
    buttonCheck_ = AddChild<RotateButtonSpecialTaskCheck>(root, "RotateButtonSpecialTaskCheck");
    matchController_ = AddChild<BoardMatchController>(root, "BoardMatchController");
    flowChecker_ = AddChild<BoardFlowChecker>(root, "BoardFlowChecker");

    // Straight down on the board's centre, screen up along +z.
    const Board& board = level_.board();
    // With a node distance of 2.55 the centre lies at x = z = -1.275.
    const float d = board.NodeDistance;
    const glm::vec3 centre(-d * 0.5f, 0.0f, -d * 0.5f);
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera", &root.transform());
    camera->SetTag(Engine::Camera::kMainCameraTag);
    // The height grows with the number of columns so that wider boards stay in view: 4 columns at
    // 2.55 give 40.8 units, 5 give 51.
    camera->transform().SetPosition(centre + glm::vec3(0.0f, 4.0f * d * board.ColumnMaxCount, 0.0f));
    camera->transform().SetEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
    camera->AddComponent<Engine::Camera>();

    Engine::GameObject* ground = Engine::GameObject::Create("Ground", &root.transform());
    ground->SetLayer(BoardLayers::Ground);
    ground->transform().SetPosition(glm::vec3(0.0f, -1.0f, 0.0f));
    // The box is 0.2 thick around y = -1, so its upper face lies at y = -0.9, below a board at
    // height 0.
    ground->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(500.0f, 0.2f, 500.0f));

    selection_ = AddChild<PuzzleSelectSystem>(root, "PuzzleSelectSystem");
    // Each kind of target has its own layer mask, so the selection can tell a button, the ground
    // and a node apart.
    selection_->selectableObjectLayer = Engine::LayerMask::Of({BoardLayers::Selectable});
    selection_->groundLayer = Engine::LayerMask::Of({BoardLayers::Ground});
    selection_->nodeLayer = Engine::LayerMask::Of({BoardLayers::Node});
    world.EndConstruction();
}

MatchData& BoardPlayRig::match() { return *level_.data().MatchData; }

// StartAndFill steps the level directly, so the invariants are not checked during the fill, only
// from the 45 frames (0.75 s) after it. The recorder is cleared last, or the events of the start
// would be counted as the test's own.
void BoardPlayRig::StartLevel() {
    level_.StartAndFill();
    buttonCheck_->AllRotateChangeActive(true);
    Step(45);  // the arrivals land
    recorder_->Clear();
}

// ADD_FAILURE does not end the test, so a rule that stays broken is reported again on each frame,
// with its time.
void BoardPlayRig::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        level_.Step();
        for (const std::string& broken : BoardInvariants::Check(level_.board(), level_.pool()))
            ADD_FAILURE() << "at t=" << Now() << ": " << broken;
    }
}

// The end is fixed by `from`, not by the time of the call, so waits counted from one event do not
// add up their rounding to whole frames. The small margin keeps a clock that is a hair short of
// the end from costing one more frame. If the end has passed, no frame runs.
void BoardPlayRig::RunUntil(double from, double seconds) {
    while (Now() < from + seconds - 1e-6) Step();
}

// Each pass waits for one second without a new record and starts over when one arrives: if the
// last event comes at 2.5 s, the result is true at about 3.5 s. Only the kinds in kBoardEvents
// count as noise. The limit is tested between passes, so a pass begun just before maxSeconds still
// runs to its end and may return true.
bool BoardPlayRig::RunUntilStill(double maxSeconds) {
    const double start = Now();
    while (Now() - start < maxSeconds) {
        const std::size_t heard = recorder_->entries().size();
        const double quietFrom = Now();
        while (recorder_->entries().size() == heard && Now() - quietFrom < 1.0) Step();
        if (recorder_->entries().size() == heard) return true;
    }
    return false;
}

void BoardPlayRig::TapButton(int row, int column) { TapWorld(ButtonAt(row, column).transform().position()); }

void BoardPlayRig::TapNode(int row, int column) { TapWorld(NodeAt(row, column).transform().position()); }

// A point off the screen is reported as a failure, but the test goes on without the tap.
void BoardPlayRig::TapWorld(const glm::vec3& world) {
    if (!pointer_.TapWorld(world)) ADD_FAILURE() << "the point is off the screen";
}

void BoardPlayRig::Raise(EventTypes type, Zu::Managers::Events::EventArgs* args) {
    level_.bus().InvokeEvent(type, args);
}

// Compares the address of each button's first node, so the other nodes of a button do not find it.
// Throws when none matches, since there is no button to return a reference to.
RotateButton& BoardPlayRig::ButtonAt(int row, int column) {
    for (RotateButton* button : level_.board().RotateButtons)
        if (button->Nodes.front() == &NodeAt(row, column)) return *button;
    throw std::logic_error("no rotate button starts at that node");
}

// Shows the kinds now on the board, so a '.' of the starting board appears as the colour it was
// given.
std::vector<std::string> BoardPlayRig::Rows() {
    std::vector<std::string> rows;
    for (const auto& line : level_.board().BoardNodes) {
        std::string row;
        for (const Node* node : line) row += LetterOf(node->GetCandyObjectType());
        rows.push_back(row);
    }
    return rows;
}

double BoardPlayRig::Now() { return Engine::Time::time(); }

std::vector<double> BoardPlayRig::Times(EventTypes type) const {
    std::vector<double> out;
    for (const EventRecorder::Entry& e : recorder_->Of(type)) out.push_back(e.time);
    return out;
}

// The tile size comes from a default BoardLook, the same look BoardLevel builds with; a level with
// another look would need its own here. The point is lowered by 1 to reach the ground's height.
// For a tile 2 wide and a gap of 0.5 it lies 1.5 to the right of the last node.
glm::vec3 BoardPlayRig::BesideBoard(int row, float gap) {
    const Board& board = level_.board();
    const float halfTile = BoardLook{}.node.tileSize * 0.5f;
    const glm::vec3 rightmost = NodeAt(row, board.ColumnMaxCount - 1).transform().position();
    return rightmost + glm::vec3(halfTile + gap, -1.0f, 0.0f);
}

}  // namespace TwirlTests
