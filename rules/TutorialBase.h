#pragma once
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

// The common base of a level's tutorial: initialised with the level's other
// components; a level without a tutorial of its own does nothing.
class TutorialBase : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override {}
};
