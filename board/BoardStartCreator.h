#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"
#include "framework/core/IInitializable.h"

class BoardFillManager;
class Node;
struct BoardStartInfo;

// Fills the empty board when the level starts, one node per 0.0025 s tick,
// row 0 first and each row from column 0 up, from the level's starting board
// or with random standard candies; raises LevelStart right after the last.
// A node that already holds a candy when its tick comes keeps it.
// Disabling the creator stops the fill.
class BoardStartCreator : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    void CreateBoard();

    // From the level's data; may be none.
    std::shared_ptr<::BoardStartInfo> BoardStartInfo;

private:
    void FillNext();
    void FillNode(Node& target, BoardFillManager& fill) const;

    Engine::Subscription fillTimer;
    int x = 0;
    int y = 0;
    int placed = 0;
};
