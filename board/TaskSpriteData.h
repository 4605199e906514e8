#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"

// The picture of a task kind in the task list.
struct TaskSpriteData {
    std::shared_ptr<Engine::Sprite> TaskSprite;
    glm::vec4 SpriteColor{1.0f};
    // Show a circular backdrop behind the picture.
    bool SphereBG = true;
};
