/*
 * Builds a small playable world in code, without a scene file, and drives it frame by frame. The
 * constructor first makes the hub with its pool and level data, then the level root with the board
 * and its helpers as children. Nothing is initialised as a level until Start is called, so a test
 * can still change the data or add components under the root in between. The raw pointers kept
 * here refer to objects of the harness's world and are valid only as long as it keeps them.
 */
#include "tests/support/BoardLevel.h"

#include "authoring/BoardLayoutBuilder.h"
#include "authoring/BoardStartInfoFiller.h"
#include "authoring/CandyMeshes.h"
#include "authoring/NodeTemplate.h"
#include "authoring/PoolTable.h"
#include "authoring/RotateButtonTemplate.h"
#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/BoardStartCreator.h"
#include "board/DataManager.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "framework/core/LevelInitializableCheck.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/pool/PoolingManager.h"
#include "tests/support/BoardInvariants.h"

namespace TwirlTests {

// The harness is made first, from the seed, because both build steps create their objects in its
// world.
BoardLevel::BoardLevel(BoardLevelOptions options) : harness_(options.seed) {
    BuildHub(options);
    BuildLevel(options);
}

BoardLevel::~BoardLevel() = default;

Zu::Managers::Events::EventManager& BoardLevel::bus() { return *hub_->EventManager(); }

// Row first, then column, both from 0 and without a range check here.
Node& BoardLevel::node(int row, int column) { return *board_->BoardNodes[row][column]; }

void BoardLevel::BuildHub(const BoardLevelOptions& options) {
    Engine::World& world = harness_.world();
    world.BeginConstruction();
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    hub_ = managers->AddComponent<Zu::Managers::MainManager>();

    Engine::GameObject* poolObject = Engine::GameObject::Create("Pool", &managers->transform());
    pool_ = poolObject->AddComponent<Zu::Managers::PoolingManager>();
    pool_->poolingData = PoolTable::Build(look_, options.counts);
    pool_->poolParent = &poolObject->transform();
    hub_->poolingManager = pool_;

    data_ = managers->AddComponent<DataManager>();
    data_->MatchData = std::make_shared<MatchData>();
    data_->TaskData = std::make_shared<TaskData>();
    data_->WinGameRewardData = std::make_shared<WinGameRewardData>();
    // The same LevelData is shared with the data manager's list, so a change made through
    // levelData() is seen there too.
    levelData_ = std::make_shared<LevelData>();
    levelData_->ColorCount = options.colorCount;
    levelData_->BoardStartInfo = options.startInfo;
    data_->LevelDatas = {levelData_};
    hub_->dataManager = data_;
    world.EndConstruction();
}

// A null startInfo is allowed: the layout builder then gets an empty set of cells.
void BoardLevel::BuildLevel(const BoardLevelOptions& options) {
    Engine::World& world = harness_.world();
    world.BeginConstruction();
    levelRoot_ = Engine::GameObject::Create("Level");
    levelRoot_->AddComponent<Zu::Managers::LevelInitializableCheck>();
    Engine::Transform* root = &levelRoot_->transform();
    refs_ = Engine::GameObject::Create("GameClassesReferences", root)->AddComponent<GameClassesReferences>();

    board_ = Engine::GameObject::Create("Board", root)->AddComponent<Board>();
    // The sizes and both templates are filled in before the board is handed to the layout builder
    // below.
    board_->LineMaxCount = options.lines;
    board_->ColumnMaxCount = options.columns;
    board_->NodeDistance = options.nodeDistance;
    board_->NodeGameObject = NodeTemplate::Build(look_.node);
    board_->RotateButtonGameObject = RotateButtonTemplate::Build(look_.rotateButton);
    // Holes of the starting board, as the level scene lays them out.
    BoardLayoutBuilder::GetNode(*board_, options.startInfo ? BoardStartInfoFiller::KindsOf(*options.startInfo)
                                                           : RotateButtonPlaces::Cells{});

    fill_ = Engine::GameObject::Create("BoardFillManager", root)->AddComponent<BoardFillManager>();
    fill_->StandardCandyMaterials = CandyMeshes::StandardCandyMaterials(look_.candy);
    fill_->StandardCandyMeshes = CandyMeshes::StandardCandyMeshes(look_.candy);
    if (options.withStartCreator)
        creator_ = Engine::GameObject::Create("BoardStartCreator", root)->AddComponent<BoardStartCreator>();
    world.EndConstruction();
}

void BoardLevel::Start() { levelRoot_->GetComponent<Zu::Managers::LevelInitializableCheck>()->LevelInitialized(); }

// The wait follows the board's size: 0.04 s for 4 x 4 nodes, 0.0625 s for 5 x 5.
void BoardLevel::StartAndFill() {
    Start();
    // 0.0025 s per node; a frame more so the last tick has surely run.
    RunFor(0.0025 * board_->LineMaxCount * board_->ColumnMaxCount);
    Step();
}

// Stops at the first frame that breaks a rule, so the board is left in that state for the test to
// look at. With seconds at 0 or below no frame runs, nothing is checked and the result is empty.
std::vector<std::string> BoardLevel::RunChecked(double seconds) {
    const double end = harness_.world().clock().time + seconds;
    while (harness_.world().clock().time < end) {
        Step();
        std::vector<std::string> broken = BoardInvariants::Check(*board_, *pool_);
        if (!broken.empty()) {
            // The frame number goes in front, so a failing result has one line more than there are
            // broken rules.
            broken.insert(broken.begin(), "after frame " + std::to_string(harness_.world().clock().frameCount));
            return broken;
        }
    }
    return {};
}

}  // namespace TwirlTests
