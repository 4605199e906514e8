#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

struct LevelData;

// Gives the level's components the data of the level this scene was built
// from. GameClassesReferences takes the data manager's level for the stored
// "Level", which is the scene's own only in the first pass: once the loop
// levels are replayed in a new order, the scene loaded for a stored level
// and the data at that index are different levels, and a starting board
// would not even fit the board. Stands right after GameClassesReferences,
// so it is initialised after it and before everything that reads the data.
class SceneLevelData : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override;

    std::shared_ptr<::LevelData> LevelData;  // authored
};
