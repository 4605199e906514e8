#pragma once

class GameSession;

// The way a player takes from the main menu into the stored level. Menus
// change; this is the one place in the benchmarks that knows the buttons.
namespace MainMenuRoute {

// From the start of a run: waits for the main menu, opens the level card
// when the menu has a "LevelButton", taps "PlayButton" and runs until the
// level's start fill has ended (LevelStart). False when a button was
// missing or the level did not start in time.
bool PlayStoredLevel(GameSession& session);

}  // namespace MainMenuRoute
