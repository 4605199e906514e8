/*
 * Fills in one entry of the task list and updates its count. SetTask can be called again on the
 * same entry, as it first clears what the last task left behind. SetTargetCount leaves the picture
 * and backdrop alone.
 */
#include "ui/hud/TaskPartUIObject.h"

#include <string>

#include "board/DataManager.h"
#include "board/TaskData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "ui/widgets/ZuButton.h"

void TaskPartUIObject::SetTask(CandyObjectType targetCandyObject, int TargetCount) {
    ResetObject();
    transform().SetLocalScale(glm::vec3(1.0f));
    const ::TaskData& pictures = *Zu::Managers::MainManager::Instance()->DataManager()->TaskData;
    // The result is dereferenced, so the task pictures need an entry for every type a level lists.
    const TaskSpriteData& picture = *pictures.GetCandyTaskSpriteData(targetCandyObject);
    TaskSpriteImage->SetSprite(picture.TaskSprite);
    TaskSpriteImage->SetColor(picture.SpriteColor);
    CountText->SetText(std::to_string(TargetCount));
    SphereBG->SetActive(picture.SphereBG);
}

void TaskPartUIObject::SetTargetCount(int newValue) {
    CountText->SetText(std::to_string(newValue));
    ZuButton->Punch();
    // Once shown, the mark stays until ResetObject hides it.
    if (newValue == 0) TaskCompletedObject->SetActive(true);
}

void TaskPartUIObject::ResetObject() {
    TaskCompletedObject->SetActive(false);
    ZuButton->TweenKill();
}
