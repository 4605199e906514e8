#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/IInitializable.h"

class Board;
class BoardFillManager;
class BoardStartCreator;
class BoardFlowChecker;
class BoardMatchController;
class ISpecialCandyExplosion;
class LevelWinLoseListener;
class RotateButtonSpecialTaskCheck;
struct LevelData;

// The level's access point to its board components. Initialised first of the
// level's components, since the others read Instance() in their Initialize.
class GameClassesReferences : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // The registered access point; null when none is alive.
    static GameClassesReferences* Instance() { return instance.Get(); }

    // Registers, finds the board components in the loaded scenes and takes
    // the level's data from the hub's data manager.
    void Initialize() override;
    // Registers this one unless a live instance is registered already.
    void MakeInstance();

    ::Board* Board = nullptr;
    ::BoardFillManager* BoardFillManager = nullptr;
    ::BoardStartCreator* BoardStartCreator = nullptr;
    // Components of the board's flow, matching, rules and buttons join here
    // as they are built; until then these stay empty.
    ::BoardFlowChecker* BoardFlowChecker = nullptr;
    ::BoardMatchController* BoardMatchController = nullptr;
    // Whoever carries out special candy explosions; none yet means they hand
    // nothing on.
    ISpecialCandyExplosion* BoardSpecialCandyMoveController = nullptr;
    ::LevelData* LevelData = nullptr;
    ::LevelWinLoseListener* LevelWinLoseListener = nullptr;
    ::RotateButtonSpecialTaskCheck* RotateButtonSpecialTaskCheck = nullptr;

private:
    // Weak: a level change destroys the registered one with its scene.
    // Per thread, as each thread runs its own world.
    static inline thread_local Engine::Ref<GameClassesReferences> instance;
};
