#pragma once
#include "board/BaseCandyObject.h"

namespace Engine {
class MeshRenderer;
}

// A candy of one of the seven standard colours. All colours share one pooled
// template; the colour (material) and shape (mesh) are set at placement from
// the fill manager's tables.
class StandardCandyObject : public BaseCandyObject {
public:
    void SetCandy(::Node& targetNode, float scaleDelay, ::CandyObjectType newCandyType) override;

    // Authored.
    Engine::MeshRenderer* MeshRenderer = nullptr;

private:
    void ApplyLook();
};
