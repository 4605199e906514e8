#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "authoring/BoardLook.h"
#include "authoring/PoolTableCounts.h"
#include "tests/support/Harness.h"

class Board;
class BoardFillManager;
class BoardStartCreator;
class DataManager;
class GameClassesReferences;
class Node;
struct BoardStartInfo;
struct LevelData;

namespace Engine {
class GameObject;
}
namespace Zu::Managers {
class MainManager;
class PoolingManager;
namespace Events {
class EventManager;
}
}  // namespace Zu::Managers

namespace TwirlTests {

struct BoardLevelOptions {
    int lines = 4;
    int columns = 4;
    float nodeDistance = 2.55f;
    int colorCount = 4;
    std::shared_ptr<BoardStartInfo> startInfo;
    PoolTableCounts counts;
    std::uint64_t seed = Engine::Harness::kDefaultSeed;
    // Without it the board stays empty after Start(), for tests that place
    // candies themselves.
    bool withStartCreator = true;
};

// A headless level of the board: a hub with the real pool (the authored pool
// table) and a data manager holding one level, and a level root whose
// LevelInitializableCheck stands above GameClassesReferences, Board (laid
// out by the authoring builder), BoardFillManager and BoardStartCreator, in
// that order. Start() runs the level's initialisation, which begins the start
// fill.
class BoardLevel {
public:
    explicit BoardLevel(BoardLevelOptions options = {});
    ~BoardLevel();
    BoardLevel(const BoardLevel&) = delete;
    BoardLevel& operator=(const BoardLevel&) = delete;

    void Start();
    // Runs frames until the start fill has placed every candy (and a frame more).
    void StartAndFill();

    Engine::Harness& harness() { return harness_; }
    Zu::Managers::MainManager& hub() { return *hub_; }
    Zu::Managers::PoolingManager& pool() { return *pool_; }
    Zu::Managers::Events::EventManager& bus();
    DataManager& data() { return *data_; }
    LevelData& levelData() { return *levelData_; }
    GameClassesReferences& refs() { return *refs_; }
    Board& board() { return *board_; }
    BoardFillManager& fill() { return *fill_; }
    // Null without a start creator.
    BoardStartCreator* creator() { return creator_; }
    Engine::GameObject& levelRoot() { return *levelRoot_; }
    Node& node(int row, int column);

    void Step(int frames = 1) { harness_.Step(frames); }
    void RunFor(double seconds) { harness_.RunFor(seconds); }
    // Runs frames, checking the board's invariants after each; returns the
    // first frame's broken rules (empty when none broke).
    std::vector<std::string> RunChecked(double seconds);

private:
    void BuildHub(const BoardLevelOptions& options);
    void BuildLevel(const BoardLevelOptions& options);

    Engine::Harness harness_;
    BoardLook look_;
    Zu::Managers::MainManager* hub_ = nullptr;
    Zu::Managers::PoolingManager* pool_ = nullptr;
    DataManager* data_ = nullptr;
    std::shared_ptr<LevelData> levelData_;
    Engine::GameObject* levelRoot_ = nullptr;
    GameClassesReferences* refs_ = nullptr;
    Board* board_ = nullptr;
    BoardFillManager* fill_ = nullptr;
    BoardStartCreator* creator_ = nullptr;
};

}  // namespace TwirlTests
