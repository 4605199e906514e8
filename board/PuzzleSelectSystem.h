#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "framework/core/IInitializable.h"
#include "framework/core/PoolID.h"

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine
namespace Zu::Managers::Events {
class EventArgs;
}
class Node;
class RotateButton;

// Turns the player's taps on the board into game actions, at most one tap
// per frame. Normally a tap on a bomb or rocket detonates it, and any other
// tap on the board turns the open rotate button nearest to it within
// kButtonReach node distances (so a tap on a candy always reaches a button
// beside it); when the nearest button in reach is closed, it shakes
// instead. A press that the interface took is no tap. Once the skill bar has armed a special skill, the
// next tap that lands on the ground within 3 units of a node places the
// skill's special candy on that node instead; taps that find no node keep
// the skill armed, and no tap turns a button meanwhile. Selection ends for
// the rest of the level when it is lost or the win sequence starts.
class PuzzleSelectSystem : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    static constexpr float kRayDistance = 1000.0f;
    static constexpr float kSkillNodeRadius = 3.0f;
    // More nodes than that radius reaches around a tap (the 5 x 5 about it).
    static constexpr std::size_t kNodesNearATap = 25;
    // In node distances; every point of a board lies within one of a button.
    static constexpr float kButtonReach = 1.05f;

    // Takes the scene's main camera.
    void Awake() override;
    // Registers EndSelection for LevelFail and WinGameAndRewardedStart and
    // SpecialCandySkillActived, with automatic unregistration.
    void Initialize() override;
    void Update() override;

    void SelectObject();
    void SelectSpecialSkillNode();
    // The same actions for keys and gamepads, on a focused target: turn the
    // button (a closed one shakes), or place the armed skill on the node.
    // Each does what a tap there would, and nothing where a tap would not.
    void KeyTurn(RotateButton& button);
    void KeyPlaceSkill(Node& node);
    // args: PoolIDArgs, the special candy to place. A second one while armed
    // replaces the first.
    void SpecialCandySkillActived(Zu::Managers::Events::EventArgs* args);
    void EndSelection(Zu::Managers::Events::EventArgs* args);

    bool SelectionActive() const { return selectionActive; }
    bool SpecialSkillActived() const { return specialSkillActived; }

    // Authored: the layers of the buttons' and special candies' colliders,
    // of the ground under the board and of the nodes' colliders.
    Engine::LayerMask selectableObjectLayer;
    Engine::LayerMask groundLayer;
    Engine::LayerMask nodeLayer;

private:
    void PlaceSkill(Node& node);
    // Builds the tap's ray; false without a main camera.
    bool CastTapRay();
    // The open button nearest to point (on the board's plane) turns.
    void TapNearestButton(const glm::vec3& point) const;
    void TapSpecialCandy(Engine::Collider& collider) const;

    Engine::Ray ray;
    Engine::RaycastHit raycastHit;
    Engine::Ref<Engine::Camera> mainCamera;
    bool selectionActive = true;
    bool specialSkillActived = false;
    PoolID targetSpecialSkillPoolID = PoolID::BombCandy;
    std::vector<Engine::Collider*> nearbyNodes;
};
