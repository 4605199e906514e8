#pragma once

struct GameContent;

// Fills "ManagerScene": the object "Managers" with the hub (MainManager)
// and, as its children in the order the hub initialises them, the managers
// that are components: DataManager, the menu canvas ("MenuCanvas", with its
// MenuManager, panels, HUD pieces, tutorial overlay, skill bar and win
// reward sequence), SDKManager, PoolingManager (with the pool table and the
// pool's parent), AudioManager (on the game mixer's groups, with the sound
// table), GameManager, InputManager (with a base control) and
// SceneLoadCheck (first load: the main menu). The data-asset managers
// (assets, currencies, settings, shop, editor settings) are the content's.
// Every reference of the hub is set before it wakes, which is when the
// build ends.
class ManagerSceneBuilder {
public:
    static void Build(GameContent& content);
};
