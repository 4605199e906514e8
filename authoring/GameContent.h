#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio/ScriptableAudio.h"
#include "authoring/BackgroundPalette.h"
#include "authoring/BoardLook.h"
#include "authoring/LevelFile.h"
#include "authoring/MenuLook.h"
#include "authoring/PoolTableContent.h"
#include "authoring/SkillsContent.h"
#include "board/MatchData.h"
#include "board/TaskData.h"
#include "board/WinGameRewardData.h"
#include "engine/ui/Messages.h"
#include "framework/core/EditorGameSettings.h"
#include "framework/core/ShopManager.h"
#include "framework/prefs/PlayerPrefsManager.h"
#include "framework/prefs/SettingsManager.h"
#include "framework/scenes/LevelManager.h"
#include "framework/services/AssetManager.h"
#include "ui/currency/CurrencyManager.h"

// Everything the game reads from the assets folder, loaded once before the
// first frame (GameContentLoader) and kept for the run: the data assets the
// managers and scenes point at. The manager-scene assets (currency table,
// settings, asset registry, ...) are the run's single instances; the scenes
// hold plain pointers into this object, so it must outlive the World.
struct GameContent {
    Zu::Managers::LevelManager levelManager;
    Zu::Managers::Audio::ScriptableAudio soundTable;
    MenuLook menuLook;
    BoardLook boardLook;
    Zu::Managers::EditorGameSettings editorGameSettings;
    std::shared_ptr<MatchData> matchData = std::make_shared<MatchData>();
    std::shared_ptr<TaskData> taskData = std::make_shared<TaskData>();
    std::shared_ptr<WinGameRewardData> winGameRewardData = std::make_shared<WinGameRewardData>();
    // In level order; level i is played in scene levelManager.scenes[i].
    std::vector<LevelFile> levels;
    SkillsContent skills;
    PoolTableContent poolTable;
    BackgroundPalette palette;
    Zu::Managers::AssetManager assetManager;
    Zu::Managers::CurrencyManager currencyManager;
    Zu::Managers::SettingsManager settingsManager;
    Zu::Managers::PlayerPrefsManager playerPrefs;
    Zu::Managers::ShopManager shopManager;
    // Every language's texts; each World gets a copy.
    Engine::UI::Messages messages;
};
