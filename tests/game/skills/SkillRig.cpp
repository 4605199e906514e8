/*
 * Turns rows of letters into a running board with the bomb and rocket skills attached, and turns
 * the board back into letters for comparison. Construction builds the level first, then the
 * recorder on its bus, then the skill objects under the level root. Start has to follow before a
 * test acts on the filled board, and RunUntil then moves it on in game time.
 */
#include "tests/game/skills/SkillRig.h"

#include "authoring/BoardLayers.h"
#include "board/Board.h"
#include "board/BoardStartInfo.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolIDName.h"
#include "framework/pool/PoolingManager.h"
#include "skills/BoardSpecialCandyMoveController.h"
#include "skills/BombSkill.h"
#include "skills/Bullet.h"
#include "skills/ExplosionNodeContactCheckWithSpecialTask.h"
#include "skills/RocketSkill.h"
#include "tests/support/BoardPlayRig.h"

namespace TwirlTests {

using Zu::Managers::Events::EventTypes;

namespace {

constexpr PoolTableCounts kSkillPools{24, 4, 2, 1, 2, 0, 4, 0};
// DefaultRadius 0.5 x (BaseMultiplier 2 + 1) = 1.5 node distances: the eight
// neighbours, not two nodes away.
constexpr float kSmallBombRadius = 0.5f;

// A two-hit box goes in as a one-hit box and is upgraded afterwards: a W at (1, 3) becomes Q, its
// position is noted, and once the info is built the pool id there is overwritten. A real Q is
// never noted and stays as it is. The rows are taken by value, so the caller keeps its W letters.
std::shared_ptr<BoardStartInfo> StartInfoWithDoubleBoxes(std::vector<std::string> rows) {
    std::vector<std::pair<std::size_t, std::size_t>> doubles;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == 'W') {
                rows[r][c] = 'Q';
                doubles.emplace_back(r, c);
            }
    std::shared_ptr<BoardStartInfo> info = StartInfoOf(rows);
    for (const auto& [r, c] : doubles)
        info->BoardCandyTypeDatas[r].CandySpawnDatas[c].PoolID = PoolID::BoxDoubleSpecialTaskCandy;
    return info;
}

// The board size comes from the rows, with the column count read from the first one, so there must
// be at least one row and the others should match its length.
BoardLevelOptions OptionsOf(const std::vector<std::string>& rows, float nodeDistance) {
    BoardLevelOptions options;
    options.nodeDistance = nodeDistance;
    options.lines = static_cast<int>(rows.size());
    options.columns = static_cast<int>(rows.front().size());
    options.startInfo = StartInfoWithDoubleBoxes(rows);
    options.counts = kSkillPools;
    return options;
}

}  // namespace

SkillRig::SkillRig(const std::vector<std::string>& rows, float nodeDistance)
    : level_(OptionsOf(rows, nodeDistance)) {
    // Just these two event types are recorded here; a test interested in another one has to
    // register its own handler on the bus.
    recorder_ = std::make_unique<EventRecorder>(
        level_.bus(), std::initializer_list<EventTypes>{EventTypes::SpecialCandyExplosion, EventTypes::ExplosionNode});
    AddSkillComponents();
}

SkillRig::~SkillRig() = default;

void SkillRig::AddSkillComponents() {
    // The rig keeps a shared pointer to each skill and gives the controller the same one, so
    // settings changed through bomb() or rocket() apply to the object the controller was given.
    bomb_ = std::make_shared<BombSkill>();
    bomb_->NodeLayerMask = Engine::LayerMask::Of({BoardLayers::Node});
    bomb_->DefaultRadius = kSmallBombRadius;
    bomb_->FxPoolID = PoolID::BombExplosion;
    rocket_ = std::make_shared<RocketSkill>();

    Engine::World& world = level_.harness().world();
    world.BeginConstruction();
    Engine::Transform* root = &level_.levelRoot().transform();
    controller_ = Engine::GameObject::Create("BoardSpecialCandyMoveController", root)
                      ->AddComponent<BoardSpecialCandyMoveController>();
    // Both skills are handed over before construction ends, so the controller is complete by the
    // time the world closes it.
    controller_->SetBombSkill(bomb_);
    controller_->SetRocketSkill(rocket_);
    Engine::GameObject::Create("ExplosionNodeContactCheckWithSpecialTask", root)
        ->AddComponent<ExplosionNodeContactCheckWithSpecialTask>();
    world.EndConstruction();
}

void SkillRig::Start() {
    level_.StartAndFill();
    Step(45);  // the arrivals land
    // Cleared last, so events raised while the board fills and settles do not count towards a
    // test.
    recorder_->Clear();
}

// Stops at the first frame that reaches the target, and runs none if it has already passed. The
// small slack absorbs rounding in the summed frame times: without it, a clock at 0.9999999 would
// run one more frame for a target of 1.0.
void SkillRig::RunUntil(double from, double seconds) {
    while (Now() < from + seconds - 1e-6) Step();
}

double SkillRig::Now() const { return Engine::Time::time(); }

std::vector<std::string> SkillRig::Rows() {
    std::vector<std::string> rows;
    // The two-hit box is mapped back to W here, mirroring the swap made on the way in, so a board
    // compares equal to the rows it was built from.
    for (const auto& line : level_.board().BoardNodes) {
        std::string row;
        for (const Node* node : line) {
            const CandyObjectType kind = node->GetCandyObjectType();
            row += kind == CandyObjectType::BoxDoubleSpecialTaskCandy ? 'W' : LetterOf(kind);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<Bullet*> SkillRig::FlyingBullets() { return Engine::FindObjectsOfType<Bullet>(false); }

// The pool must yield an object that carries a Bullet, since the result is dereferenced at once.
Bullet& SkillRig::TakeBullet() {
    Engine::GameObject* object = level_.pool().GetGameObjectById(PoolID::RocketBullet, glm::vec3(0.0f, 0.0f, -200.0f));
    return *object->GetComponent<Bullet>();
}

}  // namespace TwirlTests
