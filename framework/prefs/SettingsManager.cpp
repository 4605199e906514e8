/*
 * Holds the player's switches and text language in memory, in step with the player store.
 * Initialize reads them, and needs the hub's event manager and the World's messages in place.
 * Later changes go through the setters, which update both store and field and then pass the change
 * on to the audio volumes, the vibration event or the texts.
 */
#include "framework/prefs/SettingsManager.h"

#include <string_view>

#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Messages.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRunner.h"

namespace Zu::Managers {

namespace {

constexpr float kOnVolume = 0.0f;
constexpr float kOffVolume = -80.0f;
constexpr float kFadeDuration = 0.5f;
constexpr const char* kLanguageKey = "Language";

Engine::PlayerStore& Store() { return Engine::World::Current().store(); }

bool ReadSwitch(std::string_view key) { return Store().GetInt(key, 1) == 1; }

void WriteSwitch(std::string_view key, bool on) { Store().SetInt(key, on ? 1 : 0); }

Engine::UI::Messages& Messages() { return Engine::World::Current().messages(); }

std::string ChosenLanguage(const std::vector<std::string>& system) {
    const std::string stored = Store().GetString(kLanguageKey, "");
    // A stored language that the messages lack is passed over but not erased, so it applies again
    // if they gain it.
    if (Messages().HasLanguage(stored)) return stored;
    const std::string fromSystem = Messages().FirstAvailable(system);
    return fromSystem.empty() ? Engine::UI::Messages::kDefaultLanguage : fromSystem;
}

// May be null, so the callers check it; without audio a switch is still stored.
IAudioVolumes* Audio() { return MainManager::Instance()->AudioManager<IAudioVolumes>(); }

}  // namespace

void SettingsManager::Initialize() {
    vibOn = ReadSwitch("VibrationState");
    soundFx = ReadSwitch("SoundFxState");
    music = ReadSwitch("MusicState");
    hints = ReadSwitch("HintsState");
    // Calls ShowLanguage rather than SetLanguage, which would store a language the player never
    // chose.
    ShowLanguage(ChosenLanguage(systemLanguages));
    // The record lives on the stack, so handlers must not keep the pointer after InvokeEvent
    // returns.
    Events::BoolArgs args(vibOn);
    MainManager::Instance()->EventManager()->InvokeEvent(Events::EventTypes::VibrationChange, &args);
}

void SettingsManager::SetSoundFx(bool value) {
    WriteSwitch("SoundFxState", value);
    soundFx = value;
    if (IAudioVolumes* audio = Audio()) audio->SetSoundVolume(value ? kOnVolume : kOffVolume, kFadeDuration);
}

void SettingsManager::SetMusic(bool value) {
    WriteSwitch("MusicState", value);
    music = value;
    if (IAudioVolumes* audio = Audio()) audio->SetMusicVolume(value ? kOnVolume : kOffVolume, kFadeDuration);
}

void SettingsManager::SetHints(bool value) {
    WriteSwitch("HintsState", value);
    hints = value;
}

void SettingsManager::ChangeVib(bool newVib) {
    // Set before the event is raised, so a handler that reads VibOn sees the new state.
    vibOn = newVib;
    WriteSwitch("VibrationState", newVib);
    Events::EventRunner::ChangeVibMode(vibOn);
}

void SettingsManager::SetLanguage(const std::string& newLanguage) {
    if (!Messages().HasLanguage(newLanguage)) return;
    Store().SetString(kLanguageKey, newLanguage);
    ShowLanguage(newLanguage);
}

void SettingsManager::ShowLanguage(const std::string& newLanguage) {
    language = newLanguage;
    // The messages must switch first, because RelocalizeAll refreshes the texts from them.
    Messages().SetLanguage(language);
    Engine::UI::Text::RelocalizeAll();
}

}  // namespace Zu::Managers
