/*
 * Parse turns the script text into a list in time order, or fails at the first bad line. Update
 * walks that list once with a cursor and hands each due action to Perform, which queues input on
 * the world. Targets are resolved to pixels only when an action is due, so a button or node is
 * looked up on the board as it stands at that moment. The JSON readers report trouble by throwing
 * LineError, which Parse turns into a message with the line number.
 */
#include "devtools/ScriptPlayer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Query.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using Json = nlohmann::json;

// Thrown by the readers below and caught in Parse, which adds the line number; the text here needs
// to name only what is wrong.
struct LineError {
    std::string what;
};

const Json& Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) throw LineError{fmt::format("missing \"{}\"", name)};
    return *it;
}

// Refuses 2.0 as well as a quoted "2", since the JSON library stores a number with a decimal point
// as a float.
int IntOf(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_number_integer()) throw LineError{fmt::format("\"{}\" must be a whole number", name)};
    return value.get<int>();
}

float NumberOf(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_number()) throw LineError{fmt::format("\"{}\" must be a number", name)};
    return value.get<float>();
}

struct NamedKey {
    const char* name;
    Engine::Key key;
};

constexpr NamedKey kKeys[] = {
    {"Left", Engine::Key::Left},   {"Right", Engine::Key::Right}, {"Up", Engine::Key::Up},
    {"Down", Engine::Key::Down},   {"Enter", Engine::Key::Enter}, {"Space", Engine::Key::Space},
    {"Escape", Engine::Key::Escape}, {"Tab", Engine::Key::Tab},   {"Back", Engine::Key::Back},
};
// A gamepad's buttons, as the keys they press.
constexpr NamedKey kButtons[] = {
    {"DPadLeft", Engine::Key::Left}, {"DPadRight", Engine::Key::Right}, {"DPadUp", Engine::Key::Up},
    {"DPadDown", Engine::Key::Down}, {"A", Engine::Key::Enter},         {"B", Engine::Key::Back},
    {"Start", Engine::Key::Start},
};

// Matches the name exactly, case included. A value that is not a string ends in the same error as
// an unknown name. The text in `expected` is written by hand, so a key added to a table must be
// added there too.
template <std::size_t N>
Engine::Key KeyOf(const Json& line, const char* member, const NamedKey (&names)[N], const char* expected) {
    const Json& value = Member(line, member);
    const std::string name = value.is_string() ? value.get<std::string>() : "";
    for (const NamedKey& k : names)
        if (name == k.name) return k.key;
    throw LineError{fmt::format("\"{}\" must be {}", member, expected)};
}

// Builds one action from a parsed line, setting only the fields its kind uses. The line number is
// left for Parse to fill in.
PlayerAction ActionOf(const Json& line) {
    // A line such as 5 or [1] is valid JSON and gets past the parser, so the shape is checked
    // here.
    if (!line.is_object()) throw LineError{"expected a JSON object"};
    PlayerAction action;
    action.time = NumberOf(line, "time");
    if (!(action.time >= 0.0)) throw LineError{"\"time\" must not be negative"};
    const Json& kind = Member(line, "action");
    const std::string name = kind.is_string() ? kind.get<std::string>() : "";
    if (name == "TapRotateButton") {
        action.kind = PlayerAction::Kind::TapRotateButton;
        action.index = IntOf(line, "index");
    } else if (name == "TapNode") {
        action.kind = PlayerAction::Kind::TapNode;
        action.row = IntOf(line, "row");
        action.column = IntOf(line, "column");
    } else if (name == "TapPixel") {
        action.kind = PlayerAction::Kind::TapPixel;
        action.pixel = {NumberOf(line, "x"), NumberOf(line, "y")};
    } else if (name == "Click") {
        action.kind = PlayerAction::Kind::Click;
        const Json& target = Member(line, "name");
        if (!target.is_string()) throw LineError{"\"name\" must be a string"};
        action.name = target.get<std::string>();
    } else if (name == "Key") {
        action.kind = PlayerAction::Kind::Key;
        action.key = KeyOf(line, "key", kKeys, "Left, Right, Up, Down, Enter, Space, Escape, Tab or Back");
        // Optional: leaving it out means no shift, but a value of another type is an error and not
        // a silent false.
        const auto shift = line.find("shift");
        if (shift != line.end() && !shift->is_boolean()) throw LineError{"\"shift\" must be true or false"};
        action.shift = shift != line.end() && shift->get<bool>();
    } else if (name == "Gamepad") {
        // A gamepad button becomes an ordinary key press here, so nothing after parsing tells the
        // two apart.
        action.kind = PlayerAction::Kind::Key;
        action.key = KeyOf(line, "button", kButtons, "DPadLeft, DPadRight, DPadUp, DPadDown, A, B or Start");
    } else {
        throw LineError{"\"action\" must be TapRotateButton, TapNode, TapPixel, Click, Key or Gamepad"};
    }
    return action;
}

// Projects a world point to a pixel, or gives nothing when there is no main camera or the point is
// out of view. Points exactly on the border count as inside.
std::optional<glm::vec2> OnScreen(const glm::vec3& world) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    const bool inside = p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(camera->pixelWidth()) &&
                        p.y <= static_cast<float>(camera->pixelHeight());
    // A point behind the camera can still project to x and y within the view, so its depth is
    // tested as well.
    if (p.z <= 0.0f || !inside) return std::nullopt;
    return glm::vec2(p);
}

const Board* CurrentBoard() {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    return refs ? refs->Board : nullptr;
}

// The index is a position in the board's RotateButtons list. With no board or an index out of
// range there is no pixel, and the action is skipped.
std::optional<glm::vec2> ButtonPixel(int index) {
    const Board* board = CurrentBoard();
    if (!board || index < 0 || static_cast<std::size_t>(index) >= board->RotateButtons.size()) return std::nullopt;
    return OnScreen(board->RotateButtons[static_cast<std::size_t>(index)]->transform().position());
}

std::optional<glm::vec2> NodePixel(int row, int column) {
    const Board* board = CurrentBoard();
    // The row is checked before the column because the column's limit is read from that row, so
    // rows may differ in length.
    if (!board || row < 0 || column < 0 || row >= static_cast<int>(board->BoardNodes.size()) ||
        column >= static_cast<int>(board->BoardNodes[static_cast<std::size_t>(row)].size()))
        return std::nullopt;
    return OnScreen(board->BoardNodes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
                        ->transform()
                        .position());
}

const char* Describe(PlayerAction::Kind kind) {
    switch (kind) {
        case PlayerAction::Kind::TapRotateButton: return "TapRotateButton";
        case PlayerAction::Kind::TapNode: return "TapNode";
        case PlayerAction::Kind::TapPixel: return "TapPixel";
        case PlayerAction::Kind::Click: return "Click";
        case PlayerAction::Kind::Key: return "Key";
    }
    return "?";
}

}  // namespace

// All or nothing: one bad line discards the actions already read. *error is written only on
// failure, so the caller must pass a valid pointer but need not clear it on success.
std::optional<std::vector<PlayerAction>> ScriptPlayer::Parse(std::string_view text, std::string* error) {
    std::vector<PlayerAction> actions;
    int number = 0;
    std::size_t start = 0;
    // The <= lets the loop visit the empty piece after a final newline, which is skipped as blank.
    // For a text of two characters ending in a newline, start goes 0, 2, 3 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        // Counts blank and comment lines too, so the number in an error matches the one a text
        // editor shows.
        ++number;
        // Including \r makes an empty line with a Windows line ending count as blank.
        const std::size_t first = raw.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || raw[first] == '#') continue;
        try {
            PlayerAction action = ActionOf(Json::parse(raw));
            action.line = number;
            // Update stops at the first action not yet due, so it depends on this order. Equal
            // times are allowed and play in script order.
            if (!actions.empty() && action.time < actions.back().time)
                throw LineError{"\"time\" goes down; actions must be in time order"};
            actions.push_back(std::move(action));
        } catch (const Json::exception& e) {
            *error = fmt::format("line {}: not JSON ({})", number, e.what());
            return std::nullopt;
        } catch (const LineError& e) {
            *error = fmt::format("line {}: {}", number, e.what);
            return std::nullopt;
        }
    }
    return actions;
}

// Buttons and nodes must be in the camera's view, while a TapPixel point is returned as written,
// with no check against the screen. A key press has no pixel; Perform handles it before calling
// this.
std::optional<glm::vec2> ScriptPlayer::PixelOf(const PlayerAction& action) {
    switch (action.kind) {
        case PlayerAction::Kind::TapRotateButton: return ButtonPixel(action.index);
        case PlayerAction::Kind::TapNode: return NodePixel(action.row, action.column);
        case PlayerAction::Kind::TapPixel: return action.pixel;
        case PlayerAction::Kind::Click: return CentreOf(Engine::FindGameObject(action.name));
        case PlayerAction::Kind::Key: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<glm::vec2> ScriptPlayer::CentreOf(const Engine::GameObject* element) {
    if (!element || !element->activeInHierarchy()) return std::nullopt;
    const auto* rect = element->GetComponent<Engine::UI::RectTransform>();
    if (!rect) return std::nullopt;
    // Brings pending layout up to date first, so the corners are not read from an outdated
    // rectangle.
    Engine::UI::Canvas::ForceUpdateCanvases();
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their average is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

void ScriptPlayer::Update(Engine::World& world) {
    // Catches up after a long frame: with actions at 1.0, 1.25 and 2.0 and the clock at 1.5, the
    // first two run now, in order. The cursor moves on whether or not a target was found, so a
    // skipped action is not tried again.
    while (next < actions.size() && actions[next].time <= world.clock().unscaledTime + 1e-9)
        Perform(world, actions[next++]);
}

void ScriptPlayer::Perform(Engine::World& world, const PlayerAction& action) const {
    if (action.kind == PlayerAction::Kind::Key) {
        world.input().QueueKeyDown(action.key, action.shift);
        return;
    }
    const std::optional<glm::vec2> pixel = PixelOf(action);
    if (!pixel) {
        Engine::Log::Write(fmt::format("Script line {}: {} has no target on screen; skipped", action.line,
                                       Describe(action.kind)));
        return;
    }
    // Press and release are queued together at one pixel, so a script can tap but not drag or
    // hold.
    world.input().QueuePointerDown(*pixel);
    world.input().QueuePointerUp(*pixel);
}
