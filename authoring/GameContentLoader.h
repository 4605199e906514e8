#pragma once
#include <memory>

#include "audio/ScriptableAudio.h"

struct GameContent;

// Loads every content file of the game from the assets folder
// (Zu::Data::AssetsFolder): the data assets under data/, the sound table
// and its clips, the menu look, and one level file per level scene of the
// level manager. Any fault throws Zu::Data::ContentError (file, JSON
// pointer, what was expected); nothing is written anywhere.
class GameContentLoader {
public:
    static std::shared_ptr<GameContent> Load();
    // The same with a sound table read before and never given to a world
    // (no source attached): its clips are immutable and shared, so the fresh
    // content of every simulated run does not decode them again.
    static std::shared_ptr<GameContent> Load(const Zu::Managers::Audio::ScriptableAudio& sounds);
};
