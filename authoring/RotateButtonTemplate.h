#pragma once
#include "authoring/BoardLook.h"
#include "engine/core/Template.h"

// A rotate button: a RotateButton with a sphere collider tagged
// "RotateButton" on the selectable layer, over the centre of its four nodes.
// Its visuals hang under "AllObjectParent", shrunk to nothing until the
// button first opens: a ring, the arrow that swings on a turn
// ("RotateSprite") and a hint sprite for the first levels.
class RotateButtonTemplate {
public:
    static Engine::Template Build(const BoardLook::RotateButtonLook& look);
};
