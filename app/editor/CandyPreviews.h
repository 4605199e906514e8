#pragma once
#include <vector>

#include "authoring/BoardLook.h"
#include "engine/core/Template.h"

// The level editor's preview model of every kind, indexed by
// CandyObjectType value: the standard candies' own shapes and colours, and
// plain stand-ins for the specials and the special-task objects in their
// looks' colours. A random cell shows a small grey disc, a hole a dark slab
// over its tile.
class CandyPreviews {
public:
    static std::vector<Engine::Template> Build(const BoardLook& look);
};
