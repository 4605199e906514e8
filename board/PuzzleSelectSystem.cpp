/*
 * Sends a press one of two ways: with a skill armed it looks for a node near the tapped ground
 * point, otherwise it tries a special candy or the nearest rotate button. The tap methods share
 * ray and raycastHit, so a result holds only until the next cast. Events arm a skill and end
 * selection, and PlaceSkill disarms it again. Keys and gamepads enter through KeyTurn and
 * KeyPlaceSkill, which skip the rays but obey the same two flags.
 */
#include "board/PuzzleSelectSystem.h"

#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/core/MainManager.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"
#include "framework/events/PoolIDArgs.h"

using Zu::Managers::MainManager;
using Zu::Managers::Events::BoolArgs;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::PoolIDArgs;

namespace {

constexpr const char* kRotateButtonTag = "RotateButton";
constexpr const char* kSpecialCandyTag = "SpecialCandy";

}  // namespace

void PuzzleSelectSystem::Awake() {
    mainCamera = Engine::Camera::main();
    selectionActive = true;
}

void PuzzleSelectSystem::Initialize() {
    // Room is taken up front so that skill taps need not grow the buffer during play.
    nearbyNodes.reserve(kNodesNearATap);
    auto* bus = MainManager::Instance()->EventManager();
    const EventHandler end(this, &PuzzleSelectSystem::EndSelection);
    bus->Register(EventTypes::LevelFail, end, true);
    bus->Register(EventTypes::WinGameAndRewardedStart, end, true);
    bus->Register(EventTypes::SpecialCandySkillActived,
                  EventHandler(this, &PuzzleSelectSystem::SpecialCandySkillActived), true);
}

void PuzzleSelectSystem::Update() {
    const Engine::Input& input = Engine::World::Current().input();
    // A press the interface took (a card, a panel, the skill tray) is no tap on the board beneath.
    if (!selectionActive || !input.PrimaryDownThisFrame() || input.PrimaryDownTakenByInterface()) return;
    if (specialSkillActived)
        SelectSpecialSkillNode();
    else
        SelectObject();
}

bool PuzzleSelectSystem::CastTapRay() {
    // The camera may come after this component in the scene; look again.
    if (!mainCamera) mainCamera = Engine::Camera::main();
    if (!mainCamera) return false;
    ray = mainCamera->ScreenPointToRay(Engine::World::Current().input().Position());
    return true;
}

void PuzzleSelectSystem::SelectObject() {
    if (!CastTapRay()) return;
    Engine::Physics& physics = Engine::World::Current().physics();
    // Selectables are cast for before the ground, so a tapped special candy wins over a button
    // beside it.
    if (physics.Raycast(ray, kRayDistance, selectableObjectLayer, &raycastHit)) {
        Engine::Collider& collider = *raycastHit.collider;
        if (collider.tag() == kSpecialCandyTag) {
            TapSpecialCandy(collider);
            return;
        }
        if (collider.tag() != kRotateButtonTag) return;
        TapNearestButton(raycastHit.point);
        return;
    }
    if (physics.Raycast(ray, kRayDistance, groundLayer, &raycastHit)) TapNearestButton(raycastHit.point);
}

void PuzzleSelectSystem::TapNearestButton(const glm::vec3& point) const {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (!refs || !refs->Board) return;
    // With a NodeDistance of 2 the reach is 2.1; the comparisons below are strict, so a button
    // exactly that far away is out of reach.
    const float reach = refs->Board->NodeDistance * kButtonReach;
    RotateButton* nearestOpen = nullptr;
    RotateButton* nearest = nullptr;
    // Two searches run at once. With a closed button at 0.5 and an open one at 1.8 the open one
    // turns; the closed one shakes only when no open one is in reach.
    float openDistance = reach, distance = reach;
    for (RotateButton* button : refs->Board->RotateButtons) {
        const glm::vec3 centre = button->transform().position();
        // Height is left out, as the tapped point may lie on a button's collider or on the ground.
        const float d = glm::distance(glm::vec2(centre.x, centre.z), glm::vec2(point.x, point.z));
        if (d < distance) {
            distance = d;
            nearest = button;
        }
        if (button->ButtonActive() && d < openDistance) {
            openDistance = d;
            nearestOpen = button;
        }
    }
    if (nearestOpen)
        nearestOpen->ChangeNode();
    else if (nearest)
        nearest->Refuse();
}

void PuzzleSelectSystem::TapSpecialCandy(Engine::Collider& collider) const {
    const auto* candy = collider.gameObject().GetComponentInParent<BaseCandyObject>();
    // A candy without a node is left alone. The tap deals 1 damage, and the node empties only if
    // that destroys the candy.
    if (Node* node = candy ? candy->Node() : nullptr) node->NodeExplosion(1);
}

void PuzzleSelectSystem::SelectSpecialSkillNode() {
    if (!CastTapRay()) return;
    Engine::Physics& physics = Engine::World::Current().physics();
    if (!physics.Raycast(ray, kRayDistance, groundLayer, &raycastHit)) return;
    if (physics.OverlapSphereNonAlloc(raycastHit.point, kSkillNodeRadius, nodeLayer, nearbyNodes) == 0) return;
    Node* node = nearbyNodes.front()->gameObject().GetComponentInParent<Node>();
    if (node) PlaceSkill(*node);
}

void PuzzleSelectSystem::KeyTurn(RotateButton& button) {
    if (!selectionActive || specialSkillActived) return;
    // Decided here because ChangeNode on a closed button returns without any feedback.
    if (button.ButtonActive())
        button.ChangeNode();
    else
        button.Refuse();
}

void PuzzleSelectSystem::KeyPlaceSkill(Node& node) {
    if (selectionActive && specialSkillActived) PlaceSkill(node);
}

void PuzzleSelectSystem::PlaceSkill(Node& node) {
    if (node.Hole) return;  // the skill waits for a node that is there
    // Cleared before the events go out, so a listener that arms another skill is not undone here.
    specialSkillActived = false;
    GameClassesReferences::Instance()->BoardFillManager->SpecialSkill(node, targetSpecialSkillPoolID);
    auto* bus = MainManager::Instance()->EventManager();
    bus->InvokeEvent(EventTypes::SpecialCandySkillUsed);
    // The args live on the stack, so listeners must not keep the pointer after the call.
    BoolArgs forceFill(true);
    bus->InvokeEvent(EventTypes::MatchDetected, &forceFill);
}

void PuzzleSelectSystem::SpecialCandySkillActived(EventArgs* args) {
    const auto* skill = dynamic_cast<PoolIDArgs*>(args);
    // Null args or args of another type carry no candy to place and leave the state as it was.
    if (!skill) return;
    specialSkillActived = true;
    targetSpecialSkillPoolID = skill->value;
}

// Stops an armed skill from being placed too; within this class only Awake sets the flag back.
void PuzzleSelectSystem::EndSelection(EventArgs*) { selectionActive = false; }
