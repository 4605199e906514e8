#pragma once
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

class Board;

namespace Zu::Managers::Events {
class EventArgs;
}

// Wears down special-task objects: every reported explosion deals one point
// of damage to each special-task object on the four nodes sharing an edge
// with the exploded node. Explosions of special-task objects themselves do
// not spread, so a destroyed box never hits its neighbour.
class ExplosionNodeContactCheckWithSpecialTask : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // Registers ExplosionNode (until the level ends) and copies the board's size.
    void Initialize() override;
    void ExplosionNode(Zu::Managers::Events::EventArgs* args);
    // One point of damage to the special-task object at (row, col), if any.
    void FindSpecialTaskObject(int row, int col);

private:
    ::Board* board = nullptr;
    int lineMaxCount = 0;
    int columnMaxCount = 0;
};
