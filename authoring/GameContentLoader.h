#pragma once
#include <memory>

struct GameContent;

// Loads every content file of the game from the assets folder
// (Zu::Data::AssetsFolder): the data assets under data/, the sound table
// and its clips, the menu look, and one level file per level scene of the
// level manager. Any fault throws Zu::Data::ContentError (file, JSON
// pointer, what was expected); nothing is written anywhere.
class GameContentLoader {
public:
    static std::shared_ptr<GameContent> Load();
};
