#pragma once
#include "engine/core/Component.h"
#include "engine/core/Template.h"

// Keeps an object template alive as long as the object it sits on, for a
// registry that points at it (the asset manager's prefabs).
class TemplateHolder : public Engine::Component {
public:
    Engine::Template value;
};
