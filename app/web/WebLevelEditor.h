#pragma once

class LevelEditorSession;
struct GameContent;

namespace Engine {
class WebStorage;
}

// The level editor in the page (index.html?edit=Level3). A page cannot
// write the assets folder, so Save keeps the level file's text in the
// browser's storage, under "twirl-editor/" and the file's name
// ("twirl-editor/levels/Level3.json", apart from the game's progress), and
// offers the file as a download ("Level3.json"), for the designer to put
// into assets/levels/. The next visit of the editor opens the kept level.
// Simulate plays its runs in a web worker (WorkerSimulation).
class WebLevelEditor {
public:
    static constexpr const char* kKeptPrefix = "twirl-editor/";

    // Puts the kept edit of level `level` (one-based), if any, into the
    // content. A kept text the loader refuses is left out, with a console
    // line saying why, and the level's own file is edited instead.
    static void UseKeptEdit(GameContent& content, int level, const Engine::WebStorage& storage);
    // Before the session opens: Save and Simulate as above. The storage
    // lives as long as the session.
    static void Install(LevelEditorSession& session, Engine::WebStorage& storage);
};
