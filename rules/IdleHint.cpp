/*
 * Watches for a still board and pulses one button as a hint. Update works in stages: a press or a
 * disallowed state resets everything through Stop, a running hint only pulses, and otherwise idle
 * time adds up while BoardWaits holds, until Search picks a button with Find. The bus handlers
 * steer this by changing levelOpen and skillArmed or calling Stop, and a set hinted is what moves
 * Update from waiting to pulsing.
 */
#include "rules/IdleHint.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "board/Board.h"
#include "board/BoardFlowChecker.h"
#include "board/DataManager.h"
#include "board/GameClassesReferences.h"
#include "board/MatchData.h"
#include "board/RotateButton.h"
#include "board/TurnPreview.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/SettingsManager.h"

using Zu::Managers::MainManager;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void IdleHint::Initialize() {
    Zu::Managers::Events::EventManager& bus = *MainManager::Instance()->EventManager();
    bus.Register(EventTypes::LevelLoaded, EventHandler(this, &IdleHint::LevelLoaded), false);
    bus.Register(EventTypes::LevelFail, EventHandler(this, &IdleHint::LevelOver), false);
    bus.Register(EventTypes::WinGameAndRewardedStart, EventHandler(this, &IdleHint::LevelOver), false);
    bus.Register(EventTypes::SpecialCandySkillActived, EventHandler(this, &IdleHint::SkillArmed), false);
    bus.Register(EventTypes::SpecialCandySkillUsed, EventHandler(this, &IdleHint::SkillUsed), false);
    bus.Register(EventTypes::PlayerMove, EventHandler(this, &IdleHint::Moved), false);
}

// A move made with the keys or a pad is no tap, and ends the hint as well.
void IdleHint::Moved(EventArgs*) { Stop(); }

void IdleHint::LevelLoaded(EventArgs*) {
    Stop();
    levelOpen = true;
    // A skill left armed when the previous level ended would otherwise keep hints off in this one.
    skillArmed = false;
}

void IdleHint::LevelOver(EventArgs*) {
    Stop();
    levelOpen = false;
}

void IdleHint::SkillArmed(EventArgs*) {
    Stop();
    skillArmed = true;
}

void IdleHint::SkillUsed(EventArgs*) { skillArmed = false; }

int IdleHint::Find(const Board& board, int minMatchCount) {
    // One preview serves all the buttons; the loop only asks it for the count of each button's
    // cells.
    const TurnPreview preview = TurnPreview::Of(board, minMatchCount);
    int best = -1;
    int most = 0;
    for (std::size_t i = 0; i < board.RotateButtons.size(); ++i) {
        const RotateButton& button = *board.RotateButtons[i];
        if (!button.Turnable()) continue;
        const int count = preview.Count(TurnPreview::CellsOf(button));
        // Starting from 0 with a strict comparison skips turns that make no group and keeps the
        // earliest of equals: counts of 0, 4 and 4 give index 1.
        if (count > most) {
            most = count;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void IdleHint::Update() {
    if (!Allowed() || Engine::World::Current().input().PrimaryDownThisFrame()) {
        Stop();
        return;
    }
    // Tested before BoardWaits, so a hint already showing does not depend on the board staying
    // idle.
    if (hinted) {
        Pulse();
        return;
    }
    if (!BoardWaits()) {
        // Any break in the wait starts the delay from zero and allows a new search.
        idleSeconds = 0.0f;
        searched = false;
        return;
    }
    idleSeconds += Engine::World::Current().clock().deltaTime;
    // The searched flag limits this to one search per wait; without it a board with no useful turn
    // would be searched again every frame.
    if (idleSeconds >= hintDelay && !searched) Search();
}

bool IdleHint::Allowed() const {
    const Zu::Managers::SettingsManager* settings = MainManager::Instance()->SettingsManager();
    // Without a settings manager hints count as switched on.
    return levelOpen && !skillArmed && (!settings || settings->Hints());
}

// Still, and with a button a tap would turn.
bool IdleHint::BoardWaits() const {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (!refs || !refs->Board || !refs->BoardFlowChecker || !refs->BoardFlowChecker->Idle()) return false;
    for (const RotateButton* button : refs->Board->RotateButtons)
        if (button->Turnable()) return true;
    return false;
}

void IdleHint::Search() {
    searched = true;
    // Update calls this only after BoardWaits has returned true, which has already checked the
    // references and the board for null.
    const Board& board = *GameClassesReferences::Instance()->Board;
    const int index = Find(board, MainManager::Instance()->DataManager()->GetMatchData()->MinMatchCount);
    if (index < 0) return;
    hinted = board.RotateButtons[static_cast<std::size_t>(index)];
    pulseSeconds = 0.0f;
}

// A soft swell from rest and back, over and over.
void IdleHint::Pulse() {
    RotateButton& button = *hinted;
    if (!button.allObjectParent) return;
    pulseSeconds += Engine::World::Current().clock().deltaTime;
    // At 1.125 s the remainder is 0.225 s, a phase of 0.25; the cosine is then 0, swell is 0.5 and
    // the scale 1.09. The peak of 1.18 comes at phase 0.5.
    const float phase = std::fmod(pulseSeconds, kPulsePeriod) / kPulsePeriod;
    const float swell = 0.5f * (1.0f - std::cos(phase * glm::two_pi<float>()));
    button.allObjectParent->SetLocalScale(glm::vec3(1.0f + kPulse * swell));
}

// Update calls this on every frame that hints are not allowed, so it must work with no hint
// showing: then only the counters reset.
void IdleHint::Stop() {
    // A closed button's scale belongs to its close animation.
    if (RotateButton* button = hinted.Get(); button && button->allObjectParent && button->ButtonActive())
        button->allObjectParent->SetLocalScale(glm::vec3(1.0f));
    hinted = nullptr;
    idleSeconds = 0.0f;
    searched = false;
}
