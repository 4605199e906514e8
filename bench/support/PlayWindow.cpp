/*
 * Derives the state of play from two event counts and the presence of the loader scene. Stepped
 * compares the counts with those of the previous frame, so it must follow each session step;
 * FinishChange pairs the two in a loop.
 */
#include "bench/support/PlayWindow.h"

#include "authoring/GameBoot.h"
#include "bench/support/GameSession.h"
#include "engine/core/SceneManager.h"

using Zu::Managers::Events::EventTypes;

PlayWindow::PlayWindow(GameSession& session)
    : session_(session),
      leaves_(session.Raised(EventTypes::LoadSceneStart)),
      starts_(session.Raised(EventTypes::LevelStart)),
      started_(starts_ > 0),
      changing_(!started_ || LoaderLoaded()) {}

bool PlayWindow::FinishChange(GameSession& session, int maxFrames) {
    PlayWindow window(session);
    for (int frame = 0; frame < maxFrames && !window.InPlay(); ++frame) {
        session.Step();
        window.Stepped();
    }
    return window.InPlay();
}

bool PlayWindow::LoaderLoaded() const {
    return session_.world().scenes().GetSceneByName(GameBoot::kLoaderScene) != nullptr;
}

bool PlayWindow::Stepped() {
    const bool wasInPlay = !changing_;
    const bool left = session_.Raised(EventTypes::LoadSceneStart) != leaves_;
    const bool started = session_.Raised(EventTypes::LevelStart) != starts_;
    leaves_ = session_.Raised(EventTypes::LoadSceneStart);
    starts_ = session_.Raised(EventTypes::LevelStart);

    // Leaving is applied before starting, so a LevelStart raised in the same frame still counts
    // for the new level.
    if (left) {
        changing_ = true;
        started_ = false;
    }
    started_ = started_ || started;
    // The level is loaded before it starts, so its loader was there by then.
    if (changing_ && started_ && !LoaderLoaded()) changing_ = false;
    // Uses the state from before this frame: the frame that completes a change is not play, nor is
    // the one that leaves.
    return wasInPlay && !left;
}
