#include "authoring/RotateButtonTemplate.h"

#include <string>

#include "authoring/BoardLayers.h"
#include "authoring/LookMaterial.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

Engine::Template RotateButtonTemplate::Build(const BoardLook::RotateButtonLook& look) {
    auto ring = Engine::MeshBuilder::Torus(look.ringRadius, look.ringTube);
    auto arrow = Engine::MeshBuilder::Cone(look.ringTube * 2.0f, look.ringTube * 3.0f);
    return {"RotateButton", [look, ring, arrow](Engine::GameObject& root) {
                root.SetLayer(BoardLayers::Selectable);
                root.SetTag(std::string(BoardLayers::RotateButtonTag));
                auto* button = root.AddComponent<RotateButton>();
                root.AddComponent<Engine::SphereCollider>()->SetRadius(look.colliderRadius);

                Engine::GameObject* all = Engine::GameObject::Create("AllObjectParent", &root.transform());
                all->transform().SetLocalPosition(glm::vec3(0.0f, look.height, 0.0f));
                all->transform().SetLocalScale(glm::vec3(0.0f));
                LookMaterial::AddVisual(*all, "Ring", ring, look.ringColor);
                Engine::GameObject* rotateSprite = Engine::GameObject::Create("RotateSprite", &all->transform());
                button->allObjectParent = &all->transform();
                button->rotateSpriteTransform = &rotateSprite->transform();
                Engine::MeshRenderer* tip = LookMaterial::AddVisual(*rotateSprite, "Arrow", arrow, look.arrowColor);
                // Lying on the ring, pointing the way the candies turn.
                tip->transform().SetLocalPosition(glm::vec3(look.ringRadius, 0.0f, 0.0f));
                tip->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));

                Engine::GameObject* hint = Engine::GameObject::Create("Hint", &all->transform());
                hint->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
                auto* sprite = hint->AddComponent<Engine::SpriteRenderer>();
                sprite->SetSize(glm::vec2(look.ringRadius * 1.2f));
                sprite->SetColor(glm::vec4(look.ringColor.r, look.ringColor.g, look.ringColor.b, 0.35f));
            }};
}
