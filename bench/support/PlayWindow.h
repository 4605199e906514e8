#pragma once
#include <cstdint>

class GameSession;

// Tells the frames of play from those of a scene change in a long session.
// A scene change runs from the frame that raises LoadSceneStart (the next
// level, the main menu or a restart) until the new level has started
// (LevelStart: its start fill over) and the loader scene that loaded it has
// gone (one second after its load began it raises LoadSceneFinish, which
// hides the loading panel, and it unloads in the frame after). Everything
// between is play: turns, chains, skills, the win with its save and coin
// fountain, the panels.
class PlayWindow {
public:
    // Starts in play if the session's level has started and its loader
    // scene has gone; else in the change that led there.
    explicit PlayWindow(GameSession& session);

    // Steps the session to the end of the scene change it is in, at most
    // maxFrames; whether it got there.
    static bool FinishChange(GameSession& session, int maxFrames);

    // Whether the next frame will be one of play (for watching it).
    bool InPlay() const { return !changing_; }
    // After each frame: whether that frame was one of play.
    bool Stepped();

private:
    bool LoaderLoaded() const;

    GameSession& session_;
    std::uint64_t leaves_;
    std::uint64_t starts_;
    bool started_;
    bool changing_;
};
