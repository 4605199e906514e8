#include "authoring/RotateButtonTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "authoring/BoardLayers.h"
#include "authoring/LookMaterial.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

// Just above the tiles, in the gap between them.
constexpr float kSocketHeight = 0.15f;
// The hint's glow reaches this far beyond the ring, in ring radii.
constexpr float kHintReach = 1.5f;
// Sides of the face's polygon: its corners stay under the ring's tube.
constexpr int kFaceSegments = 12;

struct ButtonMeshes {
    std::shared_ptr<Engine::Mesh> socket, face, ring, arrow;
    std::shared_ptr<Engine::Sprite> glow;
};

// A soft white halo, clear in the middle so the face shows through.
std::shared_ptr<Engine::Sprite> Glow(const BoardLook::RotateButtonLook& look) {
    constexpr int kSize = 64;
    auto texture = Engine::Texture::FromFunction(kSize, kSize, [](glm::vec2 uv) {
        const float r = glm::length(uv * 2.0f - 1.0f);
        const float alpha = std::clamp(1.0f - std::abs(r - 0.72f) / 0.28f, 0.0f, 1.0f);
        return glm::vec4(1.0f, 1.0f, 1.0f, alpha * alpha);
    });
    return Engine::Sprite::Create(texture, kSize / (2.0f * kHintReach * look.ringRadius));
}

ButtonMeshes MakeMeshes(const BoardLook::RotateButtonLook& look) {
    // A button is a few dozen pixels across: coarse tessellation looks the
    // same (the ring's silhouette stays within a third of a pixel of a
    // circle). The face's rim lies under the ring's tube, so only its top shows.
    return {Engine::MeshBuilder::Cylinder(look.socketRadius, 0.05f, 16),
            Engine::MeshBuilder::Cylinder(look.ringRadius, look.ringTube, kFaceSegments),
            Engine::MeshBuilder::Torus(look.ringRadius, look.ringTube, 16, 8),
            Engine::MeshBuilder::Cone(look.ringTube * 2.4f, look.ringTube * 4.0f, 12), Glow(look)};
}

// Two arrowheads on the ring, pointing the way the candies turn:
// counter-clockwise seen from above.
void AddArrows(Engine::GameObject& rotateSprite, const BoardLook::RotateButtonLook& look,
               const std::shared_ptr<Engine::Mesh>& arrow) {
    for (const float side : {1.0f, -1.0f}) {
        Engine::MeshRenderer* tip = LookMaterial::AddVisual(rotateSprite, "Arrow", arrow, look.arrowColor);
        tip->transform().SetLocalPosition(glm::vec3(side * look.ringRadius, 0.0f, 0.0f));
        tip->transform().SetLocalEulerAngles(glm::vec3(side * 90.0f, 0.0f, 0.0f));
    }
}

}  // namespace

Engine::Template RotateButtonTemplate::Build(const BoardLook::RotateButtonLook& look) {
    const ButtonMeshes meshes = MakeMeshes(look);
    return {"RotateButton", [look, meshes](Engine::GameObject& root) {
                root.SetLayer(BoardLayers::Selectable);
                root.SetTag(std::string(BoardLayers::RotateButtonTag));
                auto* button = root.AddComponent<RotateButton>();
                root.AddComponent<Engine::SphereCollider>()->SetRadius(look.colliderRadius);
                LookMaterial::AddVisual(root, "Socket", meshes.socket, look.socketColor)
                    ->transform()
                    .SetLocalPosition(glm::vec3(0.0f, kSocketHeight, 0.0f));

                Engine::GameObject* all = Engine::GameObject::Create("AllObjectParent", &root.transform());
                all->transform().SetLocalPosition(glm::vec3(0.0f, look.height, 0.0f));
                all->transform().SetLocalScale(glm::vec3(0.0f));
                LookMaterial::AddVisual(*all, "Face", meshes.face, look.faceColor);
                LookMaterial::AddVisual(*all, "Ring", meshes.ring, look.ringColor);
                Engine::GameObject* rotateSprite = Engine::GameObject::Create("RotateSprite", &all->transform());
                rotateSprite->transform().SetLocalPosition(glm::vec3(0.0f, look.ringTube, 0.0f));
                button->allObjectParent = &all->transform();
                button->rotateSpriteTransform = &rotateSprite->transform();
                AddArrows(*rotateSprite, look, meshes.arrow);

                Engine::GameObject* hint = Engine::GameObject::Create("Hint", &all->transform());
                hint->transform().SetLocalPosition(glm::vec3(0.0f, look.ringTube, 0.0f));
                hint->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
                auto* sprite = hint->AddComponent<Engine::SpriteRenderer>();
                sprite->SetSprite(meshes.glow);
                sprite->SetColor(glm::vec4(glm::vec3(look.ringColor), 0.8f));
            }};
}
