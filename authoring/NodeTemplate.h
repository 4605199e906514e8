#pragma once
#include "authoring/BoardLook.h"
#include "engine/core/Template.h"

// The board's node: a Node with a box collider on the node layer, and its
// tile ("Mesh", the node's MeshInfo) under it.
class NodeTemplate {
public:
    static Engine::Template Build(const BoardLook::NodeLook& look);
};
