#include "devtools/AutoPlayer.h"

#include <array>
#include <string_view>

#include "board/Board.h"
#include "board/BoardFlowChecker.h"
#include "board/DataManager.h"
#include "board/GameClassesReferences.h"
#include "board/MatchData.h"
#include "board/Node.h"
#include "board/PuzzleSelectSystem.h"
#include "board/RotateButton.h"
#include "devtools/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRaycaster.h"
#include "framework/core/MainManager.h"

namespace {

// The way through the menus, in one place. The first of these a tap would
// reach is the next click: after a win the win panel's next leads to the
// main menu, after a loss the fail panel's restart replays the level, and
// on the main menu the level button opens the level card with its play
// button. The first kLevelEndButtons are the level's end. The goal card
// over a starting level takes taps too: a tap closes it.
constexpr std::array<std::string_view, 5> kMenuRoute{"NextButton", "RestartButton", "PlayButton", "LevelButton",
                                                     "FirstGoalInfo"};
constexpr std::size_t kLevelEndButtons = 2;

void Tap(Engine::World& world, const glm::vec2& pixel) {
    world.input().QueuePointerDown(pixel);
    world.input().QueuePointerUp(pixel);
}

// The first active object of each name of the route (null where there is
// none), all found in one walk of the scenes.
std::array<const Engine::GameObject*, kMenuRoute.size()> RouteElements() {
    std::array<const Engine::GameObject*, kMenuRoute.size()> found{};
    std::size_t missing = found.size();
    Engine::VisitActiveObjects([&](const Engine::GameObject& object) {
        const std::string_view name = object.name();
        for (std::size_t step = 0; step < kMenuRoute.size(); ++step) {
            if (name != kMenuRoute[step] || found[step]) continue;
            found[step] = &object;
            --missing;
        }
        return missing > 0;
    });
    return found;
}

}  // namespace

AutoPlayer::AutoPlayer(std::unique_ptr<AutoPlayStrategy> strategy, LevelEnd levelEnd)
    : strategy(std::move(strategy)), levelEnd(levelEnd) {}

void AutoPlayer::Update(Engine::World& world) {
    atLevelEnd = false;
    // A tap queued last time is applied by the frame after it; act again
    // only once that frame has run.
    if (taps > 0 && world.clock().frameCount == lastTapFrame) return;
    if (PlayMove(world)) return;
    FollowMenus(world);
}

bool AutoPlayer::PlayMove(Engine::World& world) {
    const std::vector<OpenButton> open = OpenButtons();
    if (open.empty() || Reachable("FirstGoalInfo")) return false;
    const Board& board = *GameClassesReferences::Instance()->Board;
    const int minMatchCount = Zu::Managers::MainManager::Instance()->DataManager()->GetMatchData()->MinMatchCount;
    PlayerAction action;
    action.kind = PlayerAction::Kind::TapRotateButton;
    action.index = strategy->Choose(TurnPreview::Of(board, minMatchCount), open);
    const std::optional<glm::vec2> pixel = ScriptPlayer::PixelOf(action);
    if (!pixel) return false;
    Tap(world, *pixel);
    ++taps;
    lastTapFrame = world.clock().frameCount;
    return true;
}

void AutoPlayer::FollowMenus(Engine::World& world) {
    // Until the next click is due, all there is to learn is whether the
    // level's end is waiting, so the rest of the route is not looked at.
    const bool waiting = world.clock().unscaledTime < nextMenuClick;
    const std::size_t steps = waiting ? kLevelEndButtons : kMenuRoute.size();
    const auto elements = RouteElements();
    for (std::size_t step = 0; step < steps; ++step) {
        const std::optional<glm::vec2> pixel = ReachableElement(elements[step]);
        if (!pixel) continue;
        atLevelEnd = step < kLevelEndButtons;
        if ((atLevelEnd && levelEnd == LevelEnd::Stop) || waiting) return;
        Tap(world, *pixel);
        nextMenuClick = world.clock().unscaledTime + kMenuClickInterval;
        return;
    }
}

bool AutoPlayer::SelectionOpen() {
    const PuzzleSelectSystem* seen = selection.Get();
    if (!seen || !seen->gameObject().activeInHierarchy()) {
        selection = Engine::FindObjectOfType<PuzzleSelectSystem>();
        seen = selection.Get();
    }
    return seen && seen->SelectionActive() && !seen->SpecialSkillActived();
}

std::vector<OpenButton> AutoPlayer::OpenButtons() {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (!refs || !refs->Board || !refs->BoardFlowChecker || !refs->BoardFlowChecker->Idle()) return {};
    if (!SelectionOpen()) return {};
    std::vector<OpenButton> open;
    const auto& buttons = refs->Board->RotateButtons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->Turnable()) open.push_back({static_cast<int>(i), TurnPreview::CellsOf(*buttons[i])});
    return open;
}

std::optional<glm::vec2> AutoPlayer::Reachable(const std::string& name) {
    return ReachableElement(Engine::FindGameObject(name));
}

std::optional<glm::vec2> AutoPlayer::ReachableElement(const Engine::GameObject* element) {
    const std::optional<glm::vec2> pixel = ScriptPlayer::CentreOf(element);
    if (!pixel) return std::nullopt;
    const Engine::GameObject* hit = Engine::UI::UiRaycaster::Instance().RaycastPointer(*pixel);
    if (!hit || !hit->transform().IsChildOf(element->transform())) return std::nullopt;
    if (!Engine::UI::CanvasGroup::AllowsInteraction(*hit)) return std::nullopt;
    return pixel;
}
