#pragma once
#include <cstdint>

class GameSession;

// Tells the frames of play from those of a scene change in a long session.
// A scene change runs from the frame that raises LoadSceneStart (the next
// level, the main menu or a restart) until the new level has started
// (LevelStart: its start fill over) and the load has finished
// (LoadSceneFinish, which asks for the loader's own scene to go) and the
// frame after, which unloads it. Everything between is play: turns, chains,
// skills, the win with its save and coin fountain, the panels.
class PlayWindow {
public:
    // Starts in play if the session's level has started and its load has
    // finished; else in the change that led there.
    explicit PlayWindow(const GameSession& session);

    // Whether the next frame will be one of play (for watching it).
    bool InPlay() const { return !changing_; }
    // After each frame: whether that frame was one of play.
    bool Stepped();

private:
    const GameSession& session_;
    std::uint64_t leaves_;
    std::uint64_t starts_;
    std::uint64_t finishes_;
    bool changing_ = false;
    bool started_ = true;
    bool finished_ = true;
    bool unloading_ = false;  // the frame after LoadSceneFinish is still the change's
};
