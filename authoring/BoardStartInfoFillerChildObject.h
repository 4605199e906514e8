#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "framework/core/CandyObjectType.h"

// The level editor's placeholder over one node: the kind the author chose
// for it, shown by a preview model.
class BoardStartInfoFillerChildObject : public Engine::Behaviour {
public:
    ::CandyObjectType CandyObjectType = ::CandyObjectType::None;
    // The preview model of each kind, indexed by CandyObjectType value; set
    // by whoever lays the placeholders out, shared by all of them.
    const std::vector<Engine::Template>* CandyPrefabs = nullptr;

    // Replaces the preview with the one of CandyObjectType, at the
    // placeholder's own position.
    void GetNewCandyObject();
};
