#pragma once

struct GameContent;

// Fills the main menu scene: the root "MainMenu" with its
// LevelInitializableCheck, a camera over the palette's first background
// and a canvas with the play button ("PlayButton"), which raises
// PlayButtonClick; the scene-load check then picks the level and starts the
// loading screen.
class MainMenuSceneBuilder {
public:
    static void Build(const GameContent& content);
};
