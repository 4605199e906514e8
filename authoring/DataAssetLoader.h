#pragma once
#include <memory>
#include <vector>

#include "authoring/BackgroundPalette.h"
#include "authoring/PoolTableContent.h"
#include "authoring/SkillsContent.h"
#include "board/MatchData.h"
#include "board/TaskData.h"
#include "board/WinGameRewardData.h"
#include "framework/core/EditorGameSettings.h"
#include "framework/prefs/PlayerPrefsManager.h"
#include "framework/services/AssetManager.h"
#include "ui/currency/CurrencyManager.h"

namespace Zu::Data {
class ContentNode;
}

// Readers of the game-wide data assets under assets/data/, one per file.
// Members are named as the fields in the code; every member is required
// unless a reader says otherwise, and a member not listed is refused (a
// misspelt one must not go unnoticed). Each failure throws
// Zu::Data::ContentError naming the file, the JSON pointer and what was
// expected there. The formats are listed in docs/content.md.
class DataAssetLoader {
public:
    static constexpr const char* kMatchRules = "data/match_rules.json";
    static constexpr const char* kTaskPictures = "data/task_pictures.json";
    static constexpr const char* kWinReward = "data/win_reward.json";
    static constexpr const char* kSkills = "data/skills.json";
    static constexpr const char* kPoolTable = "data/pool_table.json";
    static constexpr const char* kEditorGameSettings = "data/editor_game_settings.json";
    static constexpr const char* kAssetRegistry = "data/asset_registry.json";
    static constexpr const char* kPalette = "data/palette.json";
    static constexpr const char* kCurrencies = "data/currencies.json";
    static constexpr const char* kSettings = "data/settings.json";

    static MatchData ReadMatchData(const Zu::Data::ContentNode& root);
    // Task pictures name sprites of the asset registry, read before.
    static TaskData ReadTaskData(const Zu::Data::ContentNode& root, const Zu::Managers::AssetManager& assets);
    static WinGameRewardData ReadWinGameRewardData(const Zu::Data::ContentNode& root);
    static SkillsContent ReadSkills(const Zu::Data::ContentNode& root);
    static PoolTableContent ReadPoolTable(const Zu::Data::ContentNode& root);
    static Zu::Managers::EditorGameSettings ReadEditorGameSettings(const Zu::Data::ContentNode& root);
    // Fills the registry's pairs (sprites drawn in code by shape, lit
    // materials by colour); the coin is drawn in the given colours.
    static void ReadAssetRegistry(const Zu::Data::ContentNode& root, const glm::vec4& coinFace,
                                  const glm::vec4& coinRim, Zu::Managers::AssetManager& into);
    static BackgroundPalette ReadPalette(const Zu::Data::ContentNode& root);
    // Currency images name sprites of the asset registry.
    static std::vector<Zu::Managers::Currencies::Currency> ReadCurrencies(
        const Zu::Data::ContentNode& root, const Zu::Managers::AssetManager& assets);
    static void ReadSettings(const Zu::Data::ContentNode& root, Zu::Managers::PlayerPrefsManager& into);
};
