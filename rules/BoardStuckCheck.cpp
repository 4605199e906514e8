/*
 * Polls the board once per update and turns an unbroken stretch without a possible move into a
 * lost level. Update asks Stuck, keeps the start of the stretch in stuckSince and calls EndLevel
 * once it has lasted long enough; a single playable frame restarts the count. The started and
 * ended flags bracket this, so nothing is judged before LevelStart or after the loss.
 */
#include "rules/BoardStuckCheck.h"

#include "board/Board.h"
#include "board/BoardFlowChecker.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "board/PuzzleSelectSystem.h"
#include "board/RotateButton.h"
#include "engine/core/Log.h"
#include "engine/core/Query.h"
#include "engine/time/Time.h"
#include "engine/ui/Messages.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"
#include "framework/events/StringArgs.h"

using Zu::Managers::Events::EventTypes;

namespace {

Zu::Managers::Events::EventManager& Bus() { return *Zu::Managers::MainManager::Instance()->EventManager(); }

bool AnyButtonOpen(const Board& board) {
    for (const RotateButton* button : board.RotateButtons)
        if (button->ButtonActive()) return true;
    return false;
}

bool AnySpecialCandy(const Board& board) {
    for (const auto& row : board.BoardNodes)
        for (const Node* node : row) {
            const CandyObjectType kind = node->GetCandyObjectType();
            if (kind == CandyObjectType::BombCandy || kind == CandyObjectType::RocketCandy) return true;
        }
    return false;
}

}  // namespace

void BoardStuckCheck::Initialize() {
    selection = Engine::FindObjectOfType<PuzzleSelectSystem>();
    // Reserving here lets the assign in EndLevel reuse the buffer.
    message.value.reserve(Engine::UI::Messages::Current().LongestText({kStuckKey}));
    Bus().Register(EventTypes::LevelStart, Zu::Managers::Events::EventHandler(this, &BoardStuckCheck::LevelStart),
                   true);
}

void BoardStuckCheck::LevelStart(Zu::Managers::Events::EventArgs*) { started = true; }

void BoardStuckCheck::Update() {
    if (!Stuck()) {
        // A negative value means no stretch is running.
        stuckSince = -1.0;
        return;
    }
    const double now = Engine::Time::time();
    if (stuckSince < 0.0) stuckSince = now;
    // If the board is first seen stuck at 10.0 s, a check at 11.9 s still waits and one at 12.0 s
    // ends the level.
    if (now - stuckSince >= kStuckSeconds) EndLevel();
}

bool BoardStuckCheck::Stuck() const {
    if (!started || ended || !selection || !selection->SelectionActive() || selection->SpecialSkillActived())
        return false;
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    // A board still in motion may yet open a button or form a special candy, so only an idle flow
    // is judged.
    if (!refs || !refs->Board || !refs->BoardFlowChecker || !refs->BoardFlowChecker->Idle()) return false;
    return !AnyButtonOpen(*refs->Board) && !AnySpecialCandy(*refs->Board);
}

void BoardStuckCheck::EndLevel() {
    // Set before the events go out, so Stuck returns false from here on and this check fails the
    // level only once.
    ended = true;
    Engine::Log::Write(kStuckLog);
    message.value.assign(Engine::UI::Messages::Current().View(kStuckKey));
    Bus().InvokeEvent(EventTypes::InfoTextOpen, &message);
    Bus().InvokeEvent(EventTypes::LevelFail);
}
