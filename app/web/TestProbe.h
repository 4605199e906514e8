#pragma once
#include <string>

namespace Engine {
class WebBackend;
class World;
}  // namespace Engine

// The page's test mode (index.html?test=1). Prints a console line that a
// browser test can wait for when a scene has loaded and at every move:
//
//   twirl: scene MainMenu
//   twirl: scene Level
//   twirl: move 1
//
// and answers the page's hooks (index.html wraps them as Module.twirlState,
// Module.twirlPoint, Module.twirlText and Module.twirlRotateButton) with JSON:
//   State()            {"scene":"Level","moves":1,"movesLeft":19,"level":0,
//                       "coins":0,"openButtons":[0],"audio":"running",
//                       "paused":false,"language":"en","time":12.5,"frame":750}
//   ElementPoint(name) {"x":..,"y":..}: the centre of the named interface
//                      element in the page's CSS pixels, or null
//   ElementText(name)  "1.LEVEL": the text the named object (or the first
//                      text below it) shows, or null
//   RotateButtonPoint(index)  the same for a rotate button of the board
// "level" and "coins" are what the store holds ("Level", "Currency0");
// "paused" is true while the page is hidden; "language" is the language of
// the texts shown; "time" is the game's clock in seconds and "frame" the
// frames run.
// The level editor (?edit=LevelN) is announced as "twirl: scene Editor"
// and answers
//   EditorState()      {"board":["R.....", ...],"status":"...","moves":22,
//                       "simulation":{"runs":[4,0],"done":false}}: the
//                      board row 0 first in the level files' letters, the
//                      status line, and Simulate's runs so far (or null)
//   EditorNodePoint(row, column)  a node of the editor's board, as above
class TestProbe {
public:
    // Once, before the first frame; the world and backend live for the page.
    static void Install(Engine::World& world, const Engine::WebBackend& backend);

    static std::string State();
    static std::string ElementPoint(const std::string& name);
    static std::string ElementText(const std::string& name);
    static std::string RotateButtonPoint(int index);
    static std::string EditorState();
    static std::string EditorNodePoint(int row, int column);
};
