/*
 * Gathers the level's board components and data in one place, so that others reach them through
 * Instance() instead of searching the scenes. Registration comes before the lookups, and a second
 * live object still fills its own fields without taking over the registration.
 */
#include "board/GameClassesReferences.h"

#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/BoardFlowChecker.h"
#include "board/BoardMatchController.h"
#include "board/BoardStartCreator.h"
#include "board/DataManager.h"
#include "board/ISpecialCandyExplosion.h"
#include "board/RotateButtonSpecialTaskCheck.h"
#include "engine/core/Query.h"
#include "framework/core/MainManager.h"
#include "rules/LevelWinLoseListener.h"

void GameClassesReferences::Initialize() {
    MakeInstance();
    Board = Engine::FindObjectOfType<::Board>();
    BoardFillManager = Engine::FindObjectOfType<::BoardFillManager>();
    BoardStartCreator = Engine::FindObjectOfType<::BoardStartCreator>();
    BoardFlowChecker = Engine::FindObjectOfType<::BoardFlowChecker>();
    BoardMatchController = Engine::FindObjectOfType<::BoardMatchController>();
    RotateButtonSpecialTaskCheck = Engine::FindObjectOfType<::RotateButtonSpecialTaskCheck>();
    BoardSpecialCandyMoveController = Engine::FindObjectOfType<ISpecialCandyExplosion>();
    LevelWinLoseListener = Engine::FindObjectOfType<::LevelWinLoseListener>();
    // Needs the hub's DataManager with its levels already in place.
    LevelData = Zu::Managers::MainManager::Instance()->DataManager()->GetLevelData();
}

void GameClassesReferences::MakeInstance() {
    // A destroyed holder reads as null, which lets the next level's object register.
    if (!instance) instance = this;
}
