#include "ui/hud/TeachingLine.h"

#include "engine/core/Query.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "rules/Tutorial0.h"
#include "skills/SpecialSkill.h"

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

namespace {

// A skill the player could buy now.
bool SkillForSale() {
    bool forSale = false;
    Engine::VisitAllComponents(false, [&forSale](Engine::Component& component) {
        const auto* skill = dynamic_cast<const SpecialSkill*>(&component);
        forSale = skill && !skill->Lock && !skill->Active && !skill->Idle;
        return !forSale;
    });
    return forSale;
}

}  // namespace

void TeachingLine::Initialize() {
    PanelManager::Initialize();
    Zu::Managers::Events::EventManager& bus = *Zu::Managers::MainManager::Instance()->EventManager();
    bus.Register(EventTypes::LevelLoaded, EventHandler(this, &TeachingLine::LevelLoaded), false);
    bus.Register(EventTypes::LevelStart, EventHandler(this, &TeachingLine::LevelStart), false);
    bus.Register(EventTypes::GameFirstGoalPanelClose, EventHandler(this, &TeachingLine::GoalClosed), false);
    bus.Register(EventTypes::FormedSpecialCandy, EventHandler(this, &TeachingLine::SpecialFormed), false);
    bus.Register(EventTypes::WinGameAndRewardedStart, EventHandler(this, &TeachingLine::LevelOver), false);
    bus.Register(EventTypes::LevelFail, EventHandler(this, &TeachingLine::LevelOver), false);
    textMesh->ReserveMessages({tapLine, specialLine, skillLine});
}

void TeachingLine::LevelLoaded(EventArgs*) {
    inPlay = false;
    Dismiss();
}

void TeachingLine::LevelStart(EventArgs*) { inPlay = true; }

// The board is the player's from here: the goal card no longer covers it.
void TeachingLine::GoalClosed(EventArgs*) {
    if (!inPlay) return;
    if (Engine::FindObjectOfType<Tutorial0>()) Teach(kTapKey, tapLine);
    if (SkillForSale()) Teach(kSkillKey, skillLine);
}

// The win sequence's own bombs and rockets teach nothing.
void TeachingLine::SpecialFormed(EventArgs*) {
    if (inPlay) Teach(kSpecialKey, specialLine);
}

void TeachingLine::LevelOver(EventArgs*) {
    inPlay = false;
    Dismiss();
}

void TeachingLine::Teach(const char* key, const std::string& message) {
    Engine::PlayerStore& store = Engine::World::Current().store();
    if (store.GetInt(key, 0) == 1) return;
    store.SetInt(key, 1);
    textMesh->SetMessage(message);
    Appear(nullptr);
    // The line is read, not tapped: the board and buttons beneath keep their taps.
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
    showing = true;
    shownFrame = Engine::World::Current().clock().frameCount;
}

void TeachingLine::Update() {
    // The tap that brought the line up is not the one that reads it.
    if (!showing || Engine::World::Current().clock().frameCount == shownFrame) return;
    if (Engine::World::Current().input().PrimaryDownThisFrame()) Dismiss();
}

void TeachingLine::Dismiss() {
    if (!showing) return;
    showing = false;
    Disappear();
}
