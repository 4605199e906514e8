#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "framework/core/IInitializable.h"

namespace Engine {
class GameObject;
}

class Node;
class RotateButton;

// The playing field: LineMaxCount rows of ColumnMaxCount nodes on the x-z
// plane, with rotate buttons between groups of four. The layout is built
// while authoring (BoardLayoutBuilder); at run time the board only collects
// what it finds among its children: first the nodes, row by row, then the
// buttons.
class Board : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // Collects the nodes, then every RotateButton on the active descendants,
    // in hierarchy order.
    void Initialize() override;
    // BoardNodes[i][j] is the Node of direct child number i * ColumnMaxCount + j.
    void GetBoardNodes();

    int LineMaxCount = 4;
    int ColumnMaxCount = 4;
    float NodeDistance = 2.55f;
    Engine::Template NodeGameObject;
    Engine::Template RotateButtonGameObject;
    Engine::GameObject* BoardBGCanvas = nullptr;
    // [row][column]
    std::vector<std::vector<Node*>> BoardNodes;
    std::vector<RotateButton*> RotateButtons;
};
