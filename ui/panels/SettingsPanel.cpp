/*
 * Runs the settings overlay, where opening and closing each combine a fade, an animator state, a
 * time scale ease and an event. Switch values travel both ways: Initialize loads them from the
 * settings manager and the toggle callbacks write them back. Restart and MainMenu request the
 * scene change first and end in Exit, which eases time back to 1. The main manager's settings have
 * to exist before Initialize.
 */
#include "ui/panels/SettingsPanel.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Messages.h"
#include "framework/core/MainManager.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRunner.h"
#include "framework/prefs/SettingsManager.h"
#include "framework/timing/TimeManager.h"
#include "ui/widgets/ZuToggle.h"

namespace Zu::Managers::Menu {

namespace {

Zu::Managers::SettingsManager& Settings() { return *MainManager::Instance()->SettingsManager(); }

// With args left out the listeners get a null record, as for OnPause, OnResume and OnRestartClick.
void Raise(Events::EventTypes type, Events::EventArgs* args = nullptr) {
    MainManager::Instance()->EventManager()->InvokeEvent(type, args);
}

}  // namespace

void SettingsPanel::Initialize() {
    PanelManager::Initialize();
    soundToggle->Setup(Settings().SoundFx(), [this](bool value) { OnSoundChange(value); });
    musicToggle->Setup(Settings().Music(), [this](bool value) { OnMusicChange(value); });
    vibToggle->Setup(Settings().VibOn(), [this](bool value) { OnVibrationChange(value); });
    if (hintsToggle) hintsToggle->Setup(Settings().Hints(), [this](bool value) { OnHintsChange(value); });
}

void SettingsPanel::Open() {
    Appear(nullptr);
    animator->Play("Open");
    TimeManager::SetTime(0.0f, kTimeScaleDuration, kTimeScaleEase);
    Raise(Events::EventTypes::OnPause);
}

void SettingsPanel::Exit() {
    // The note keeps its own active flag, so without this it would still be active at the next
    // Open.
    ClosePrivacy();
    Disappear();
    animator->Play("Close");
    TimeManager::SetTime(1.0f, kTimeScaleDuration, kTimeScaleEase);
    Raise(Events::EventTypes::OnResume);
}

void SettingsPanel::Restart() {
    Raise(Events::EventTypes::OnRestartClick);
    // The false marks the level as not finished.
    Events::EventRunner::LoadSceneStart(false);
    Exit();
}

void SettingsPanel::MainMenu() {
    Events::EventRunner::LoadMainMenu();
    Exit();
}

void SettingsPanel::Privacy() {
    if (privacyNote) privacyNote->SetActive(true);
}

void SettingsPanel::ClosePrivacy() {
    if (privacyNote) privacyNote->SetActive(false);
}

void SettingsPanel::Rating() {}

void SettingsPanel::ChangeLanguage() {
    const std::vector<std::string>& languages = Engine::UI::Messages::Current().languages();
    const auto at = std::find(languages.begin(), languages.end(), Settings().Language());
    // A stored language without a table, or a single table, leaves the setting unchanged.
    if (at == languages.end() || languages.size() < 2) return;
    // With three languages, index 0 moves to 1 and index 2 wraps to 0.
    const auto next = std::next(at) == languages.end() ? languages.begin() : std::next(at);
    Settings().SetLanguage(*next);
}

void SettingsPanel::OnSoundChange(bool value) { Settings().SetSoundFx(value); }

void SettingsPanel::OnMusicChange(bool value) { Settings().SetMusic(value); }

void SettingsPanel::OnVibrationChange(bool value) {
    // Stored before the event goes out, so a listener that reads the setting finds the new value.
    Settings().ChangeVib(value);
    // Lives on this stack frame: the pointer is valid only until the method returns.
    Events::BoolArgs args(value);
    Raise(Events::EventTypes::VibrationChange, &args);
}

void SettingsPanel::OnHintsChange(bool value) { Settings().SetHints(value); }

}  // namespace Zu::Managers::Menu
