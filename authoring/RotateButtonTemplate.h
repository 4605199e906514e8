#pragma once
#include "authoring/BoardLook.h"
#include "engine/core/Template.h"

// A rotate button: a RotateButton with a sphere collider tagged
// "RotateButton" on the selectable layer, over the centre of its four nodes.
// A small socket between the tiles marks where it is; the button itself
// hangs under "AllObjectParent", shrunk to nothing while closed: a dark face
// in a white ring, the two arrowheads that swing on a turn ("RotateSprite")
// and a glowing hint halo for the first levels.
class RotateButtonTemplate {
public:
    static Engine::Template Build(const BoardLook::RotateButtonLook& look);
};
