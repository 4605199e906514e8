#pragma once
#include <string>

#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

namespace Zu::Managers::Events {
class EventArgs;
}

class WinStars;

// Rates every win the moment its last task is done (WinGameAndRewardedStart):
// the stars of the moves left then, by the level's thresholds; keeps the
// best of the level in the store and hands the stars to the win panel's row.
// Lives on the menu canvas; its registration is permanent.
class LevelStars : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    void WinGameAndRewardedStart(Zu::Managers::Events::EventArgs* args);

    // The loaded level's name ("Level3"), the key of its stars.
    static std::string CurrentLevelName();

    int LastStars() const { return lastStars; }

    WinStars* winStars = nullptr;  // authored

private:
    int lastStars = 0;
};
