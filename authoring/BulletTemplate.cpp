#include "authoring/BulletTemplate.h"

#include "authoring/BoardLayers.h"
#include "authoring/LookMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "framework/pool/PoolElement.h"
#include "skills/Bullet.h"

Engine::Template BulletTemplate::Build(const BulletLook& look) {
    auto mesh = Engine::MeshBuilder::Sphere(look.radius, 12, 6);
    return {"RocketBullet", [look, mesh](Engine::GameObject& root) {
                root.AddComponent<Zu::Managers::Pool::PoolElement>();
                auto* trigger = root.AddComponent<Engine::SphereCollider>();
                trigger->SetRadius(look.radius);
                trigger->SetIsTrigger(true);
                auto* bullet = root.AddComponent<Bullet>();
                bullet->trigger = trigger;
                bullet->NodeLayerMask = Engine::LayerMask::Of({BoardLayers::Node});
                LookMaterial::AddVisual(root, "Mesh", mesh, look.color);
            }};
}
