#pragma once

struct GameContent;

// Fills the main menu scene: the root "MainMenu" with its
// LevelInitializableCheck, a camera over the palette's first background
// and a canvas with the title and the level button ("LevelButton"), which
// opens the level card; the card's "PlayButton" raises PlayButtonClick, and
// the scene-load check then picks the level and starts the loading screen.
// The canvas draws under the manager scene's menu canvas, so the loading
// screen covers the menu.
class MainMenuSceneBuilder {
public:
    static constexpr int kCanvasSortingOrder = -1;

    static void Build(const GameContent& content);
};
