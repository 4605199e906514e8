/*
 * Reads the content files one after another into a single GameContent, where a later reader often
 * needs the result of an earlier one. The menu look gives the registry its coin colours, the
 * registry serves the currencies and task pictures, and the level manager, task data and palette
 * must all be filled before the levels. A reader that throws ends the load, and the half-filled
 * content is released with it.
 */
#include "authoring/GameContentLoader.h"

#include "audio/SoundTableLoader.h"
#include "authoring/BoardLayers.h"
#include "authoring/DataAssetLoader.h"
#include "authoring/GameContent.h"
#include "authoring/LevelFileLoader.h"
#include "authoring/MenuLookLoader.h"
#include "authoring/MessageTableLoader.h"
#include "engine/platform/SystemLanguages.h"
#include "framework/content/ContentFile.h"
#include "framework/scenes/LevelManagerLoader.h"

namespace {

// Each file is a temporary that lives to the end of the statement, long enough for the reader that
// takes its root.
Zu::Data::ContentFile File(const char* path) { return Zu::Data::ContentFile::Load(path); }

// Appends in scene order, which keeps level i matched to scene i. The palette's size goes along,
// so the palette must already be read.
void LoadLevels(GameContent& content) {
    for (const Zu::Utility::SceneReference& scene : content.levelManager.scenes)
        content.levels.push_back(LevelFileLoader::Load(LevelFileLoader::FileOf(scene.ScenePath()),
                                                       *content.taskData, content.palette.colors.size()));
}

}  // namespace

std::shared_ptr<GameContent> GameContentLoader::Load() { return Load(Zu::Managers::Audio::SoundTableLoader::Load()); }

std::shared_ptr<GameContent> GameContentLoader::Load(const Zu::Managers::Audio::ScriptableAudio& sounds) {
    auto content = std::make_shared<GameContent>();
    GameContent& c = *content;
    Zu::Managers::LevelManagerLoader::Load(&c.levelManager);
    c.soundTable = sounds;
    c.menuLook = MenuLookLoader::Load();
    c.editorGameSettings = DataAssetLoader::ReadEditorGameSettings(File(DataAssetLoader::kEditorGameSettings).Root());
    DataAssetLoader::ReadAssetRegistry(File(DataAssetLoader::kAssetRegistry).Root(), c.menuLook.colors.coinFace,
                                       c.menuLook.colors.coinRim, c.assetManager);
    c.palette = DataAssetLoader::ReadPalette(File(DataAssetLoader::kPalette).Root());
    c.currencyManager.currencies = DataAssetLoader::ReadCurrencies(File(DataAssetLoader::kCurrencies).Root(), c.assetManager);
    DataAssetLoader::ReadSettings(File(DataAssetLoader::kSettings).Root(), c.playerPrefs);
    *c.matchData = DataAssetLoader::ReadMatchData(File(DataAssetLoader::kMatchRules).Root());
    *c.taskData = DataAssetLoader::ReadTaskData(File(DataAssetLoader::kTaskPictures).Root(), c.assetManager);
    // Follows the assignment above, which replaces the whole TaskData, and precedes the levels,
    // which are read against it.
    c.taskData->SetDictionary();
    *c.winGameRewardData = DataAssetLoader::ReadWinGameRewardData(File(DataAssetLoader::kWinReward).Root());
    c.skills = DataAssetLoader::ReadSkills(File(DataAssetLoader::kSkills).Root());
    // Layers are the code's, not content.
    c.skills.bombSkill->NodeLayerMask = Engine::LayerMask::Of({BoardLayers::Node});
    c.poolTable = DataAssetLoader::ReadPoolTable(File(DataAssetLoader::kPoolTable).Root());
    LoadLevels(c);
    c.messages = MessageTableLoader::Load();
    c.settingsManager.systemLanguages = Engine::SystemLanguages::Preferred();
    return content;
}
