// Every content reader on one input: its first line names the reader (as
// the seed files do: "level", "skills", ...), the rest is the file's text.
// A reader may refuse the text with a ContentError; anything else that
// escapes, and any crash, is a fault.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "audio/SoundTableLoader.h"
#include "authoring/DataAssetLoader.h"
#include "authoring/GameContent.h"
#include "authoring/GameContentLoader.h"
#include "authoring/HudLookLoader.h"
#include "authoring/LevelFileLoader.h"
#include "authoring/MenuLookLoader.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"
#include "framework/prefs/PlayerPrefsManager.h"
#include "framework/scenes/LevelManager.h"
#include "framework/scenes/LevelManagerLoader.h"

namespace {

using Reader = std::function<void(const Zu::Data::ContentNode& root)>;

// The shipped content, which some readers read against.
const GameContent& Shipped() {
    // A function-local static, loaded on the first call and shared by all later inputs. The
    // shared_ptr stays alive with it, which keeps the returned reference valid between calls.
    static const std::shared_ptr<GameContent> content = GameContentLoader::Load();
    return *content;
}

// Maps an input's first line to the reader it exercises. The lambdas capture nothing and fetch the
// shipped content only when they run, so building the table loads nothing. The transparent
// comparator allows lookup by string_view without a copy.
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"level", [](const auto& root) { LevelFileLoader::Read(root, *Shipped().taskData, Shipped().palette.colors.size()); }},
        {"match_rules", [](const auto& root) { DataAssetLoader::ReadMatchData(root); }},
        {"task_pictures", [](const auto& root) { DataAssetLoader::ReadTaskData(root, Shipped().assetManager); }},
        {"win_reward", [](const auto& root) { DataAssetLoader::ReadWinGameRewardData(root); }},
        {"skills", [](const auto& root) { DataAssetLoader::ReadSkills(root); }},
        {"pool_table", [](const auto& root) { DataAssetLoader::ReadPoolTable(root); }},
        {"editor_game_settings", [](const auto& root) { DataAssetLoader::ReadEditorGameSettings(root); }},
        {"asset_registry",
         [](const auto& root) {
             // A fresh registry for each input, so that keys from one run cannot affect the next
             // and a failing input reproduces by itself.
             Zu::Managers::AssetManager assets;
             const auto& colors = Shipped().menuLook.colors;
             DataAssetLoader::ReadAssetRegistry(root, colors.coinFace, colors.coinRim, assets);
         }},
        {"palette", [](const auto& root) { DataAssetLoader::ReadPalette(root); }},
        {"currencies", [](const auto& root) { DataAssetLoader::ReadCurrencies(root, Shipped().assetManager); }},
        {"settings",
         [](const auto& root) {
             // Local for the same reason: settings read from one input must not carry over to
             // another.
             Zu::Managers::PlayerPrefsManager prefs;
             DataAssetLoader::ReadSettings(root, prefs);
         }},
        {"sound_table",
         [](const auto& root) { Zu::Managers::Audio::SoundTableLoader::Read(root, Zu::Data::AssetsFolder::Path()); }},
        {"hud_look", [](const auto& root) { HudLookLoader::Read(root); }},
        {"menu_look", [](const auto& root) { MenuLookLoader::Read(root); }},
        {"level_manager",
         [](const auto& root) {
             // Filled by the reader and dropped at the end of the call, leaving nothing behind for
             // later inputs.
             Zu::Managers::LevelManager manager;
             Zu::Managers::LevelManagerLoader::Read(root, &manager);
         }},
    };
    return readers;
}

}  // namespace

// Loads the content before the first input. Left to a reader, the load would happen inside the try
// block below, where a ContentError from the shipped files would pass for a refusal of the input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Shipped();
    return 0;
}

// Splits the input at its first line break: "skills\n{}" has the break at index 6, so the name is
// the first 6 characters and the text starts at index 7. The name must match exactly; a trailing
// carriage return or space makes it unknown.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    // Without a line break there is no text to read, and with an unknown name no reader to run, so
    // both cases end early without counting as a fault.
    if (lineEnd == std::string_view::npos) return 0;
    const auto reader = Readers().find(input.substr(0, lineEnd));
    if (reader == Readers().end()) return 0;
    try {
        // Parsing sits inside the try as well, since malformed text may be refused before a reader
        // sees it. The file is a named local so that it outlives the reader's use of its root.
        const Zu::Data::ContentFile file = Zu::Data::ContentFile::Parse(input.substr(lineEnd + 1), "fuzzed.json");
        reader->second(file.Root());
    } catch (const Zu::Data::ContentError&) {
    }
    // Refused inputs return 0 like accepted ones, so libFuzzer may keep them in its corpus when
    // they reach new code.
    return 0;
}
