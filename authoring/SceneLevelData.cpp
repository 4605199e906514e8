/*
 * Points the shared references at this component's own level data without passing ownership, and
 * does nothing when no references object exists.
 */
#include "authoring/SceneLevelData.h"

#include "board/GameClassesReferences.h"

void SceneLevelData::Initialize() {
    if (GameClassesReferences* refs = GameClassesReferences::Instance()) refs->LevelData = LevelData.get();
}
