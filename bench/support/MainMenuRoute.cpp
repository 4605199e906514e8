/*
 * Walks a freshly started session through the main menu into the stored level, letting game time
 * pass between taps so that opening animations can end.
 */
#include "bench/support/MainMenuRoute.h"

#include "bench/support/GameSession.h"
#include "engine/core/Query.h"

using Zu::Managers::Events::EventTypes;

namespace MainMenuRoute {

namespace {

// The menu's fade-in and the level card's fade and punch are over within these.
constexpr double kMenuOpenSeconds = 1.2;
constexpr double kLevelCardOpenSeconds = 1.0;
constexpr double kLevelStartSeconds = 15.0;

}  // namespace

bool PlayStoredLevel(GameSession& session) {
    if (!session.RunUntilRaised(EventTypes::LevelLoaded)) return false;
    session.RunFor(kMenuOpenSeconds);
    // The level card is opened only if the menu has this button; otherwise the play button is
    // tapped directly.
    if (Engine::FindGameObject("LevelButton")) {
        if (!session.Click("LevelButton")) return false;
        session.RunFor(kLevelCardOpenSeconds);
    }
    if (!session.Click("PlayButton")) return false;
    // Counts run from the session's start, so one more than now is awaited. Click only queues the
    // tap, so no frame has passed since.
    const std::uint64_t started = session.Raised(EventTypes::LevelStart);
    return session.RunUntilRaised(EventTypes::LevelStart, started + 1, kLevelStartSeconds);
}

}  // namespace MainMenuRoute
