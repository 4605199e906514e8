/*
 * Compares a started level with its level file and collects each mismatch as a line of text. The
 * last loaded scene's path selects the level file, then the rule components and the HUD are
 * compared with it in turn. Both checks append to one list, whose entries get the file name put in
 * front at the end. Missing components end the check concerned, while a plain mismatch lets it go
 * on.
 */
#include "tests/support/LevelStartCheck.h"

#include <map>

#include "authoring/GameContent.h"
#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "board/TaskData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "rules/LevelWinLoseListener.h"
#include "ui/hud/TaskPartUIObject.h"
#include "ui/hud/TaskUISystem.h"
#include "ui/hud/UpInfoPanel.h"

namespace TwirlTests {

namespace {

using Problems = std::vector<std::string>;

void Expect(bool holds, const std::string& what, Problems& problems) {
    if (!holds) problems.push_back(what);
}

void CheckRules(const LevelFile& level, Problems& problems) {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    // The comparisons below dereference these components, so their absence is reported as one
    // problem and ends this check.
    if (!refs || !refs->Board || !refs->LevelWinLoseListener) {
        problems.push_back("no level components");
        return;
    }
    const LevelData& data = *level.Data;
    // Compares addresses, not contents: another level's data is reported even if its values are
    // equal.
    Expect(refs->LevelData == level.Data.get(), "the board components read another level's data", problems);
    Expect(refs->Board->LineMaxCount == level.LineMaxCount && refs->Board->ColumnMaxCount == level.ColumnMaxCount,
           "the board is not the level's size", problems);
    const LevelWinLoseListener& rules = *refs->LevelWinLoseListener;
    Expect(rules.GetMoveCount() == data.MoveCount,
           "the rules count " + std::to_string(rules.GetMoveCount()) + " moves, the level has " +
               std::to_string(data.MoveCount),
           problems);
    std::map<CandyObjectType, int> tasks;
    // The rules hold their tasks as a map by kind, so the order of the file's list does not matter
    // here. If a kind is listed twice the later count stays: 5 and then 3 gives 3.
    for (const TaskInfos& task : data.TaskInfos) tasks[task.TargetCandyObjectType] = task.TargetCount;
    Expect(rules.TaskInfos == tasks, "the rules count other tasks than the level's", problems);
}

void CheckHud(const GameContent& content, const LevelFile& level, Problems& problems) {
    const std::vector<UpInfoPanel*> tops = Engine::FindObjectsOfType<UpInfoPanel>(true);
    const std::vector<TaskUISystem*> lists = Engine::FindObjectsOfType<TaskUISystem>(true);
    // The top panel's task list and the goal card's.
    if (tops.size() != 1 || lists.size() != 2) {
        problems.push_back("not one HUD");
        return;
    }
    const LevelData& data = *level.Data;
    Expect(tops.front()->MovesText->text() == std::to_string(data.MoveCount),
           "the HUD shows " + tops.front()->MovesText->text() + " moves", problems);
    for (const TaskUISystem* list : lists) {
        const std::vector<TaskPartUIObject*>& entries = list->TaskUIObjects;
        // Entries are matched to tasks by position. With two tasks and four entries, entries 0 and
        // 1 must show the tasks, and entries 2 and 3 must be inactive.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const TaskPartUIObject& entry = *entries[i];
            if (i >= data.TaskInfos.size()) {
                Expect(!entry.gameObject().activeSelf(), "the HUD lists more tasks than the level", problems);
                continue;
            }
            const TaskInfos& task = data.TaskInfos[i];
            const TaskSpriteData& picture = *content.taskData->GetCandyTaskSpriteData(task.TargetCandyObjectType);
            const std::string name = "the HUD's task " + std::to_string(i);
            Expect(entry.gameObject().activeSelf(), name + " is not shown", problems);
            Expect(entry.CountText->text() == std::to_string(task.TargetCount),
                   name + " counts " + entry.CountText->text(), problems);
            Expect(entry.TaskSpriteImage->sprite() == picture.TaskSprite &&
                       entry.TaskSpriteImage->color() == picture.SpriteColor,
                   name + " shows another kind", problems);
        }
    }
}

}  // namespace

const LevelFile* LevelStartCheck::LoadedLevel(const GameContent& content) {
    const std::string& path = Zu::Managers::MainManager::Instance()->LastLoadedScene();
    const std::vector<Zu::Utility::SceneReference>& scenes = content.levelManager.scenes;
    // The two lists run in parallel, so scene i belongs to level i. The second bound keeps a
    // longer scene list from reading past the levels.
    for (std::size_t i = 0; i < scenes.size() && i < content.levels.size(); ++i)
        if (scenes[i].ScenePath() == path) return &content.levels[i];
    return nullptr;
}

std::vector<std::string> LevelStartCheck::Check(const GameContent& content) {
    const LevelFile* level = LoadedLevel(content);
    // Without a level there is no file name to put in front, so this problem is returned as it is.
    if (!level) return {"no level scene loaded"};
    Problems problems;
    CheckRules(*level, problems);
    CheckHud(content, *level, problems);
    for (std::string& problem : problems) problem = level->file + ": " + problem;
    return problems;
}

}  // namespace TwirlTests
