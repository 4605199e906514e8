/*
 * Moves a key focus over two zones, the open board and the reachable interface elements, and turns
 * keys into board actions or element activations. In key mode Update refreshes the targets,
 * handles the frame's presses in order, repairs the focus and places the ring. The focus is kept
 * between frames as a zone plus either a board index or an object. Move, Press and ShowRing
 * dereference it without a check, so Validate or PickInitial has to run before them.
 */
#include "ui/widgets/KeyNavigator.h"

#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "board/PuzzleSelectSystem.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

using Engine::Key;
using Engine::UI::FocusSearch;

namespace {

constexpr float kRingPadding = 16.0f;  // canvas units around the target

// Null without a references instance. BoardTargets dereferences the result unchecked and so relies
// on BoardOpen having passed.
const Board* CurrentBoard() {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    return refs ? refs->Board : nullptr;
}

PuzzleSelectSystem* Selection() { return Engine::FindObjectOfType<PuzzleSelectSystem>(); }

// Needs a main camera, which BoardOpen tests before any board position is projected.
glm::vec2 PixelOf(const Engine::Transform& transform) {
    return glm::vec2(Engine::Camera::main()->WorldToScreenPoint(transform.position()));
}

// Keeps the order of targets, so an index found among the points is also an index into targets.
std::vector<glm::vec2> Centres(const std::vector<FocusSearch::Target>& targets) {
    std::vector<glm::vec2> points;
    for (const FocusSearch::Target& t : targets) points.push_back(t.centre);
    return points;
}

}  // namespace

void KeyNavigator::Update() {
    Engine::Input& input = Engine::World::Current().input();
    if (!input.KeyMode()) {
        // Dropping the zone makes the next spell of key mode start from PickInitial.
        zone = Zone::None;
        if (ring) ring->gameObject().SetActive(false);
        return;
    }
    FocusSearch::Reachable(targets);
    for (const Engine::Input::KeyPress& press : input.KeysThisFrame()) {
        Handle(press.key, press.shift);
        // A press may open or close a panel, so the next key and the check below need a fresh
        // list.
        FocusSearch::Reachable(targets);
    }
    // A focus that went (a panel closed, a level ended) moves on by itself.
    if (!Validate()) PickInitial();
    ShowRing();
}

void KeyNavigator::Handle(Key key, bool shift) {
    switch (key) {
        case Key::Left: case Key::Right: case Key::Up: case Key::Down: {
            // Without a valid focus the first arrow only places one; the next arrow moves it.
            if (!Validate()) return PickInitial();
            const FocusSearch::Direction direction = key == Key::Left    ? FocusSearch::Direction::Left
                                                     : key == Key::Right ? FocusSearch::Direction::Right
                                                     : key == Key::Up    ? FocusSearch::Direction::Up
                                                                         : FocusSearch::Direction::Down;
            return Move(direction);
        }
        case Key::Enter: case Key::Space:
            // Likewise, Enter first shows the focus instead of pressing something not yet marked.
            if (!Validate()) return PickInitial();
            return Press();
        case Key::Tab: return Tab(shift);
        case Key::Escape: case Key::Back:
            // The order of backButtons is the priority: the first name among the reachable targets
            // is pressed, and the settings button is the fallback.
            for (const std::string& name : backButtons)
                if (PressNamed(name)) return;
            PressNamed(settingsButton);
            return;
        case Key::Start:
            // Trying the close button first makes one key both close the overlay and open it.
            if (!PressNamed(settingsCloseButton)) PressNamed(settingsButton);
            return;
    }
}

void KeyNavigator::Move(FocusSearch::Direction direction) {
    if (zone == Zone::Board) {
        std::vector<glm::vec2> points;
        for (const BoardTarget& t : BoardTargets()) points.push_back(t.pixel);
        // The points follow the order of boardIndex, so the result can be stored as it is. A
        // negative result keeps the focus where it was.
        const int next = FocusSearch::Nearest(points[static_cast<std::size_t>(boardIndex)], direction, points);
        if (next >= 0) boardIndex = next;
        return;
    }
    const int next = FocusSearch::Nearest(FocusedTarget()->centre, direction, Centres(targets));
    if (next >= 0) focused = targets[static_cast<std::size_t>(next)].object;
}

void KeyNavigator::Tab(bool backwards) {
    // The stops in order: the board (-1) while open, then the elements.
    std::vector<int> stops;
    if (BoardOpen()) stops.push_back(-1);
    for (std::size_t i = 0; i < targets.size(); ++i) stops.push_back(static_cast<int>(i));
    if (stops.empty()) return;
    int at = -1;  // position in stops
    if (Validate()) {
        const FocusSearch::Target* current = FocusedTarget();
        for (std::size_t i = 0; i < stops.size(); ++i) {
            const bool here = stops[i] < 0 ? zone == Zone::Board
                                           : current && &targets[static_cast<std::size_t>(stops[i])] == current;
            if (here) at = static_cast<int>(i);
        }
    }
    const int count = static_cast<int>(stops.size());
    // Adding count - 1 steps back without a negative remainder: with 5 stops, back from 0 gives 4,
    // and forward from 4 gives 0. Without a focus Tab starts at the first stop, Shift+Tab at the
    // last.
    const int next = at < 0 ? (backwards ? count - 1 : 0) : (at + (backwards ? count - 1 : 1)) % count;
    if (stops[static_cast<std::size_t>(next)] < 0) {
        // PickInitial resets the board index. When the board is the only stop, Tab lands on it
        // again and the old position is put back.
        const int kept = zone == Zone::Board ? boardIndex : -1;
        PickInitial();
        if (kept >= 0) boardIndex = kept;
        return;
    }
    zone = Zone::Interface;
    focused = targets[static_cast<std::size_t>(stops[static_cast<std::size_t>(next)])].object;
}

void KeyNavigator::Press() {
    if (zone == Zone::Board) {
        PuzzleSelectSystem* selection = Selection();
        const Board* board = CurrentBoard();
        if (!selection || !board) return;
        const auto index = static_cast<std::size_t>(boardIndex);
        if (boardArmed) {
            const std::size_t columns = board->BoardNodes.front().size();
            selection->KeyPlaceSkill(*board->BoardNodes[index / columns][index % columns]);
        } else {
            selection->KeyTurn(*board->RotateButtons[index]);
        }
        return;
    }
    const FocusSearch::Target target = *FocusedTarget();
    Engine::World::Current().input().Activate(*target.object, target.centre);
}

// Looks only among the current targets, so a button that is not reachable counts as not found and
// the caller can try another.
bool KeyNavigator::PressNamed(const std::string& name) {
    for (const FocusSearch::Target& t : targets) {
        if (t.object->name() != name) continue;
        Engine::World::Current().input().Activate(*t.object, t.centre);
        return true;
    }
    return false;
}

// Not a pure test: a focus that no longer holds is cleared to Zone::None. A change of the armed
// state clears it too, because the same index means a node when armed and a rotate button
// otherwise.
bool KeyNavigator::Validate() {
    if (zone == Zone::Board) {
        const std::size_t count = BoardOpen() ? BoardTargets().size() : 0;
        if (boardArmed != SkillArmed() || boardIndex < 0 || static_cast<std::size_t>(boardIndex) >= count)
            zone = Zone::None;
    } else if (zone == Zone::Interface && !FocusedTarget()) {
        zone = Zone::None;
    }
    return zone != Zone::None;
}

// Prefers the open board: the first node when a skill is armed, otherwise the first active rotate
// button, or index 0 if none is active. With the board closed it takes the element nearest the
// screen's middle, and with no targets the zone stays None.
void KeyNavigator::PickInitial() {
    if (BoardOpen()) {
        zone = Zone::Board;
        boardArmed = SkillArmed();
        const std::vector<BoardTarget> board = BoardTargets();
        boardIndex = 0;
        if (boardArmed) return;
        const auto& buttons = CurrentBoard()->RotateButtons;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->ButtonActive()) {
                boardIndex = static_cast<int>(i);
                return;
            }
        return;
    }
    const glm::vec2 middle(Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f);
    zone = Zone::None;
    float best = 0.0f;
    for (const FocusSearch::Target& t : targets) {
        const float d = glm::distance(t.centre, middle);
        // Zone::None means no candidate yet, so the starting 0 in best is never compared. Equal
        // distances keep the earlier target.
        if (zone == Zone::None || d < best) {
            zone = Zone::Interface;
            focused = t.object;
            best = d;
        }
    }
}

bool KeyNavigator::BoardOpen() const {
    const Board* board = CurrentBoard();
    const PuzzleSelectSystem* selection = Selection();
    if (!board || board->BoardNodes.empty() || board->BoardNodes.front().empty() || !selection ||
        !selection->SelectionActive() || !Engine::Camera::main())
        return false;
    // Halfway between the first and last node: pixels (100, 200) and (500, 600) give (300, 400).
    const glm::vec2 centre =
        (PixelOf(board->BoardNodes.front().front()->transform()) + PixelOf(board->BoardNodes.back().back()->transform())) *
        0.5f;
    // An interface element hit at that point covers the board, so the keys go to the interface
    // instead.
    return Engine::UI::UiRaycaster::Instance().RaycastPointer(centre) == nullptr;
}

bool KeyNavigator::SkillArmed() const {
    const PuzzleSelectSystem* selection = Selection();
    return selection && selection->SpecialSkillActived();
}

// The order is a contract with Press: nodes line by line when a skill is armed, otherwise the
// rotate buttons in their own order. Call it only after BoardOpen has passed.
std::vector<KeyNavigator::BoardTarget> KeyNavigator::BoardTargets() const {
    const Board& board = *CurrentBoard();
    const auto& first = board.BoardNodes.front();
    const glm::vec2 origin = PixelOf(first.front()->transform());
    // The spacing of two neighbouring nodes sets the ring size; a single column falls back to 40
    // pixels. A spacing of 80 gives 72 around a node and 80 around a button.
    const glm::vec2 along = first.size() > 1 ? PixelOf(first[1]->transform()) : origin + glm::vec2(40.0f, 0.0f);
    const float pitch = glm::distance(origin, along);
    std::vector<BoardTarget> out;
    if (SkillArmed()) {
        for (const auto& line : board.BoardNodes)
            for (const Node* node : line) out.push_back({PixelOf(node->transform()), pitch * 0.9f});
    } else {
        for (const RotateButton* button : board.RotateButtons) out.push_back({PixelOf(button->transform()), pitch});
    }
    return out;
}

// Matches by object because targets is refilled during Update, so a kept index or pointer into it
// could go stale.
const FocusSearch::Target* KeyNavigator::FocusedTarget() const {
    for (const FocusSearch::Target& t : targets)
        if (focused && t.object == focused.Get()) return &t;
    return nullptr;
}

void KeyNavigator::ShowRing() {
    if (!ring) return;
    ring->gameObject().SetActive(zone != Zone::None);
    if (zone == Zone::None) return;
    const auto* canvas = ring->gameObject().GetComponentInParent<Engine::UI::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    glm::vec2 pixel, size;
    if (zone == Zone::Board) {
        const BoardTarget target = BoardTargets()[static_cast<std::size_t>(boardIndex)];
        pixel = target.pixel;
        size = glm::vec2(target.size);
    } else {
        const FocusSearch::Target* target = FocusedTarget();
        pixel = target->centre;
        size = target->size;
    }
    // Pixels are divided by the canvas scale. At scale 2, a target 80 pixels wide becomes 40
    // units, and padding on both sides makes the ring 72.
    ring->SetAnchoredPosition(pixel / scale);
    ring->SetSizeDelta(size / scale + glm::vec2(2.0f * kRingPadding));
}
