#include "ui/hud/InfoText.h"

#include "engine/rx/Rx.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Messages.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/StringArgs.h"

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void InfoText::Initialize() {
    PanelManager::Initialize();
    Zu::Managers::Events::EventManager* bus = Zu::Managers::MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelLoaded, EventHandler(this, &InfoText::LevelLoaded), false);
    bus->Register(EventTypes::InfoTextOpen, EventHandler(this, &InfoText::InfoTextOpen), false);
    // It shows whatever text it is sent: room for the longest of the game's texts.
    textMesh->Reserve(Engine::UI::Messages::Current().LongestText());
}

void InfoText::InfoTextOpen(EventArgs* args) {
    textMesh->SetText(static_cast<const Zu::Managers::Events::StringArgs&>(*args).value);
    Appear(nullptr);
    timer.Dispose();
    // Completing a punch still running starts its hide timer; the new
    // punch's completion replaces that timer.
    punchTween.Kill(true);
    punchTween = Engine::Tweens::PunchScale(transform(), glm::vec3(kPunch), kPunchDuration, kPunchVibrato, 1.0f)
                     .OnComplete([this] { StartHideTimer(); });
}

void InfoText::StartHideTimer() {
    timer.Dispose();
    timer = Engine::Rx::Timer(kHideDelay, *this, [this] { Disappear(); });
}

void InfoText::LevelLoaded(EventArgs*) { Disappear(); }
