/*
 * Builds the templates of the pooled candies: the standard one, the bomb and rocket, and the task
 * candies. Each builder makes its meshes once, scaled by the candy's size s, and captures them
 * with a copy of the look in a function that sets up one object. That function adds the candy
 * component and passes it to SetUpCandy, directly or through SetUpSpecial or SetUpTask, then hangs
 * the coloured parts under the "Visual" child it gets back. Task candies also list the parts that
 * damage hides or shows.
 */
#include "authoring/CandyTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "authoring/BoardLayers.h"
#include "authoring/CandyMeshes.h"
#include "authoring/LookMaterial.h"
#include "board/SpecialCandyObject.h"
#include "board/SpecialTaskCandyObject.h"
#include "board/StandardCandyObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "framework/pool/PoolElement.h"

namespace {

using Engine::GameObject;
using Engine::MeshBuilder;

// The task boxes' rounded edges are a few pixels wide at the sizes drawn:
// two steps look as round as more, for a quarter of the triangles.
constexpr int kBoxEdgeSteps = 2;

// The settings every pooled candy shares; the visual child is the punch target.
GameObject& SetUpCandy(GameObject& root, BaseCandyObject& candy, const BoardLook::CandyLook& look) {
    root.AddComponent<Zu::Managers::Pool::PoolElement>();
    candy.ExplosionNodeEvent = true;
    candy.NodeChangeWithRotate = true;
    candy.AnimationCurve = look.arrivalCurve;
    candy.FxPositionAppend = look.fxOffset;
    candy.FxScale = look.fxScale;
    // All parts hang under this child, so a punch moves the whole picture while the root keeps its
    // own transform.
    GameObject* visual = GameObject::Create("Visual", &root.transform());
    candy.PunchTransform = &visual->transform();
    return *visual;
}

// Bomb and rocket get what the other candies here go without: the selectable layer, the special
// tag and a collider.
GameObject& SetUpSpecial(GameObject& root, CandyObjectType kind, const BoardLook& look) {
    root.SetLayer(BoardLayers::Selectable);
    root.SetTag(std::string(BoardLayers::SpecialCandyTag));
    auto* candy = root.AddComponent<SpecialCandyObject>();
    candy->CandyObjectType = kind;
    // The default radius 0.9 is a little more than half the candy's size of 1.6, so the target
    // reaches slightly past the picture.
    root.AddComponent<Engine::SphereCollider>()->SetRadius(look.special.colliderRadius);
    return SetUpCandy(root, *candy, look.candy);
}

// What sets one task candy apart from another in SetUpTask: its kind, its starting health and
// which way its damage stages work.
struct TaskStages {
    CandyObjectType kind;
    int health;
    bool closeStages;  // false: stages are shown one per hit
};

// Hands back two things: the candy, whose damageObjects the caller still has to fill, and through
// visual the child to hang the parts on.
SpecialTaskCandyObject& SetUpTask(GameObject& root, TaskStages stages, const BoardLook& look, GameObject*& visual) {
    auto* candy = root.AddComponent<SpecialTaskCandyObject>();
    candy->CandyObjectType = stages.kind;
    candy->DefaultHealth = stages.health;
    candy->CloseDamgeObjects = stages.closeStages;
    // The two flags are set as opposites, so a task candy either hides its stages or shows them,
    // never both.
    candy->OpenDamageObjects = !stages.closeStages;
    visual = &SetUpCandy(root, *candy, look.candy);
    return *candy;
}

// A damage stage: a visual part that one hit hides or shows.
GameObject* Stage(GameObject& visual, std::string name, std::shared_ptr<Engine::Mesh> mesh, const glm::vec4& color,
                  const glm::vec3& position) {
    Engine::MeshRenderer* part = LookMaterial::AddVisual(visual, std::move(name), std::move(mesh), color);
    part->transform().SetLocalPosition(position);
    return &part->gameObject();
}

}  // namespace

// One template serves all seven colours, as the default pool table sends each of them here. It
// starts out as the red candy, with the red mesh and the first palette colour.
Engine::Template CandyTemplates::StandardCandy(const BoardLook& look) {
    auto shape = CandyMeshes::StandardCandyMesh(CandyObjectType::RedCandy, look.candy);
    return {"StandardCandy", [look, shape](GameObject& root) {
                auto* candy = root.AddComponent<StandardCandyObject>();
                candy->FxColorChange = true;
                GameObject& visual = SetUpCandy(root, *candy, look.candy);
                // The candy keeps the body's renderer, the one part whose mesh and material depend
                // on its colour.
                candy->MeshRenderer = LookMaterial::AddVisual(visual, "Body", shape, look.candy.palette[0]);
            }};
}

// The parts overlap so that no gap shows: in units of s the body reaches up to 0.45, the fuse runs
// from 0.35 to 0.65 and the spark from 0.58 to 0.78.
Engine::Template CandyTemplates::BombCandy(const BoardLook& look) {
    const float s = look.candy.size;
    auto body = MeshBuilder::Sphere(s * 0.45f);
    auto fuse = MeshBuilder::Cylinder(s * 0.08f, s * 0.3f);
    auto spark = MeshBuilder::Sphere(s * 0.1f, 12, 8);
    return {"BombCandy", [look, body, fuse, spark, s](GameObject& root) {
                GameObject& visual = SetUpSpecial(root, CandyObjectType::BombCandy, look);
                LookMaterial::AddVisual(visual, "Body", body, look.special.bombColor);
                LookMaterial::AddVisual(visual, "Fuse", fuse, look.special.fuseColor)
                    ->transform()
                    .SetLocalPosition(glm::vec3(0.0f, s * 0.5f, 0.0f));
                LookMaterial::AddVisual(visual, "Spark", spark, look.special.rocketFlameColor)
                    ->transform()
                    .SetLocalPosition(glm::vec3(0.0f, s * 0.68f, 0.0f));
            }};
}

Engine::Template CandyTemplates::RocketCandy(const BoardLook& look) {
    const float s = look.candy.size;
    auto body = MeshBuilder::Capsule(s * 0.24f, s * 0.95f);
    auto tip = MeshBuilder::Cone(s * 0.25f, s * 0.32f);
    // The fins are one flat box across the hull: 0.75 s wide against the hull's 0.48 s, so about
    // 0.135 s sticks out on each side.
    auto fin = MeshBuilder::Box(glm::vec3(s * 0.22f, s * 0.06f, s * 0.75f));
    auto flame = MeshBuilder::Cone(s * 0.16f, s * 0.3f);
    return {"RocketCandy", [look, body, tip, fin, flame, s](GameObject& root) {
                GameObject& visual = SetUpSpecial(root, CandyObjectType::RocketCandy, look);
                const BoardLook::SpecialCandyLook& colors = look.special;
                // Lying along x, so its turns with the node show.
                Engine::MeshRenderer* hull = LookMaterial::AddVisual(visual, "Body", body, colors.rocketColor);
                // Meshes are built along y, so a quarter turn about z lays the hull along x.
                hull->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
                Engine::MeshRenderer* nose = LookMaterial::AddVisual(visual, "Tip", tip, colors.rocketTipColor);
                nose->transform().SetLocalPosition(glm::vec3(s * 0.52f, 0.0f, 0.0f));
                // Turning by -90 sends the cone's tip from +y to +x, the rocket's front. The flame
                // below turns by +90, so its tip points backwards.
                nose->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, -90.0f));
                LookMaterial::AddVisual(visual, "Fins", fin, colors.rocketTipColor)
                    ->transform()
                    .SetLocalPosition(glm::vec3(-s * 0.3f, 0.0f, 0.0f));
                Engine::MeshRenderer* fire = LookMaterial::AddVisual(visual, "Flame", flame, colors.rocketFlameColor);
                fire->transform().SetLocalPosition(glm::vec3(-s * 0.6f, 0.0f, 0.0f));
                fire->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
            }};
}

Engine::Template CandyTemplates::BoxOneSpecialTaskCandy(const BoardLook& look) {
    const float s = look.candy.size;
    auto box = MeshBuilder::RoundedBox(glm::vec3(s, s * 0.7f, s), s * 0.08f, kBoxEdgeSteps);
    // The ribbon is 0.02 s longer and taller than the box, so it stands 0.01 s proud on each face;
    // at equal sizes the surfaces would coincide and flicker.
    auto ribbon = MeshBuilder::Box(glm::vec3(s * 1.02f, s * 0.72f, s * 0.2f));
    return {"BoxOneSpecialTaskCandy", [look, box, ribbon](GameObject& root) {
                GameObject* visual = nullptr;
                SpecialTaskCandyObject& candy = SetUpTask(
                    root, {CandyObjectType::BoxOneSpecialTaskCandy, look.specialTask.boxOneHealth, true}, look, visual);
                LookMaterial::AddVisual(*visual, "Box", box, look.specialTask.boxColor);
                candy.damageObjects = {Stage(*visual, "Ribbon", ribbon, look.specialTask.ribbonColor, glm::vec3(0.0f))};
            }};
}

Engine::Template CandyTemplates::BoxDoubleSpecialTaskCandy(const BoardLook& look) {
    const float s = look.candy.size;
    // The crate encloses both other parts: its top is at 0.4 s, the lid's at 0.39 s and the box's
    // at 0.3 s. The box and lid are therefore seen only once the crate is hidden.
    auto crate = MeshBuilder::RoundedBox(glm::vec3(s * 1.1f, s * 0.8f, s * 1.1f), s * 0.06f, kBoxEdgeSteps);
    auto box = MeshBuilder::RoundedBox(glm::vec3(s * 0.85f, s * 0.6f, s * 0.85f), s * 0.08f, kBoxEdgeSteps);
    auto lid = MeshBuilder::RoundedBox(glm::vec3(s * 0.9f, s * 0.12f, s * 0.9f), s * 0.04f, kBoxEdgeSteps);
    return {"BoxDoubleSpecialTaskCandy", [look, crate, box, lid, s](GameObject& root) {
                GameObject* visual = nullptr;
                SpecialTaskCandyObject& candy =
                    SetUpTask(root, {CandyObjectType::BoxDoubleSpecialTaskCandy, look.specialTask.boxDoubleHealth, true},
                              look, visual);
                LookMaterial::AddVisual(*visual, "Box", box, look.specialTask.boxColor);
                // Two stages go with the default health of 2. The list is fixed here and does not
                // grow if the look raises the health.
                candy.damageObjects = {
                    Stage(*visual, "Crate", crate, look.specialTask.crateColor, glm::vec3(0.0f)),
                    Stage(*visual, "Lid", lid, look.specialTask.ribbonColor, glm::vec3(0.0f, s * 0.33f, 0.0f)),
                };
            }};
}

Engine::Template CandyTemplates::BalloonOneSpecialTaskCandy(const BoardLook& look) {
    const float s = look.candy.size;
    auto balloon = MeshBuilder::Sphere(s * 0.42f);
    auto string = MeshBuilder::Cylinder(s * 0.02f, s * 0.4f);
    return {"BalloonOneSpecialTaskCandy", [look, balloon, string, s](GameObject& root) {
                GameObject* visual = nullptr;
                // No damage stages are listed, so the returned candy is not needed and the flag
                // has nothing to act on.
                SetUpTask(root, {CandyObjectType::BallonSpecialTaskCandy, look.specialTask.balloonHealth, true}, look,
                          visual);
                LookMaterial::AddVisual(*visual, "Balloon", balloon, look.specialTask.balloonColor)
                    ->transform()
                    .SetLocalPosition(glm::vec3(0.0f, s * 0.2f, 0.0f));
                // The string runs from -0.5 s to -0.1 s and the balloon's underside is at -0.22 s,
                // so its upper end is hidden inside the balloon.
                LookMaterial::AddVisual(*visual, "String", string, look.specialTask.crackColor)
                    ->transform()
                    .SetLocalPosition(glm::vec3(0.0f, -s * 0.3f, 0.0f));
            }};
}

Engine::Template CandyTemplates::PlateSpecialTaskCandy(const BoardLook& look) {
    const float s = look.candy.size;
    auto plate = MeshBuilder::Cylinder(s * 0.5f, s * 0.12f);
    auto crack = MeshBuilder::Box(glm::vec3(s * 0.8f, s * 0.02f, s * 0.06f));
    return {"PlateSpecialTaskCandy", [look, plate, crack, s](GameObject& root) {
                GameObject* visual = nullptr;
                // The only task candy here that passes false: its crack is a part that damage
                // shows rather than hides.
                SpecialTaskCandyObject& candy = SetUpTask(
                    root, {CandyObjectType::PlateSpecialTaskCandy, look.specialTask.plateHealth, false}, look, visual);
                LookMaterial::AddVisual(*visual, "Plate", plate, look.specialTask.plateColor);
                // The plate's top face is at 0.06 s; the crack, 0.02 s thick and centred at 0.07
                // s, rests exactly on it instead of sinking in.
                candy.damageObjects = {
                    Stage(*visual, "Crack", crack, look.specialTask.crackColor, glm::vec3(0.0f, s * 0.07f, 0.0f))};
            }};
}
