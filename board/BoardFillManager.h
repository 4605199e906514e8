#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/CandyObjectType.h"
#include "framework/core/IInitializable.h"
#include "framework/core/PoolID.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine
namespace Zu::Managers::Events {
class EventArgs;
}

class Node;

// Creates every candy that enters the board (from the pool), refills the
// board after explosions (each column closes up towards row 0 and new
// candies arrive at its far end) and turns candies into special candies on
// request.
class BoardFillManager : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // Registers the refill for CheckAndFillBoard (until the level ends) and
    // fixes the number of colours in play.
    void Initialize() override;

    // A standard candy of the given colour, or a random one in play for None.
    void CreateNewStandardCandyAndFillTheNode(Node& targetNode, CandyObjectType SpecificFillType);
    void CreateNewSpecialCandyAndFillTheNode(Node& targetNode, PoolID targetPoolID);
    // For StandardCandy the standard candy of standardCandyObjectType, else
    // the two-argument form.
    void CreateNewSpecialCandyAndFillTheNode(Node& targetNode, PoolID targetPoolID,
                                             CandyObjectType standardCandyObjectType);
    // Explodes the node's candy (100 damage) and places a special candy there.
    void SpecialSkill(Node& targetNode, PoolID targetPoolID);
    // Turns one random candy that is not a bomb or rocket into one of them;
    // gives up after 100 redraws.
    void RandomStandardCandyConvertToSpecialCandy();
    // The refill; raises CheckRotateButtons and StartCountDownToCheckMatch.
    void PostExplosionCheckAndFillBoard(Zu::Managers::Events::EventArgs* args);
    // Refill requests are ignored from here on.
    void EndFill(Zu::Managers::Events::EventArgs* args);
    // A testing aid: one point of damage to BoardNodes[x][y].
    void NodeExplosionTest(int x, int y);

    // Null for a kind without an entry (index = kind - RedCandy).
    std::shared_ptr<Engine::Material> GetStandardCandyMaterial(CandyObjectType candyObjectType) const;
    // The colour's shape, so colours are told apart without seeing colour;
    // null for a kind without an entry.
    std::shared_ptr<Engine::Mesh> GetStandardCandyMesh(CandyObjectType candyObjectType) const;

    bool FillActive() const { return fillActive; }
    int ColorCount() const { return colorCount; }

    // How far beyond its node, along world +z, a new candy starts arriving.
    float SpawnPositionForward = 50.0f;
    // Authored, indexed by kind - RedCandy.
    std::vector<std::shared_ptr<Engine::Material>> StandardCandyMaterials;
    std::vector<std::shared_ptr<Engine::Mesh>> StandardCandyMeshes;

private:
    // A candy from the pool's template, placed on targetNode.
    void Fill(Node& targetNode, PoolID poolId, CandyObjectType kind);
    void RefillColumn(int column);

    bool fillActive = false;
    int colorCount = 0;
    std::vector<Node*> columnNodes;  // RefillColumn's, kept between calls
};
