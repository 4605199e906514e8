#include "bench/support/PlayWindow.h"

#include "bench/support/GameSession.h"

using Zu::Managers::Events::EventTypes;

PlayWindow::PlayWindow(const GameSession& session)
    : session_(session),
      leaves_(session.Raised(EventTypes::LoadSceneStart)),
      starts_(session.Raised(EventTypes::LevelStart)),
      finishes_(session.Raised(EventTypes::LoadSceneFinish)) {
    finished_ = finishes_ >= leaves_;
    started_ = starts_ > 0;
    changing_ = !started_ || !finished_;
}

bool PlayWindow::Stepped() {
    const bool wasInPlay = !changing_;
    const bool left = session_.Raised(EventTypes::LoadSceneStart) != leaves_;
    const bool started = session_.Raised(EventTypes::LevelStart) != starts_;
    const bool finished = session_.Raised(EventTypes::LoadSceneFinish) != finishes_;
    leaves_ = session_.Raised(EventTypes::LoadSceneStart);
    starts_ = session_.Raised(EventTypes::LevelStart);
    finishes_ = session_.Raised(EventTypes::LoadSceneFinish);

    const bool unloaded = unloading_;
    unloading_ = finished;
    if (left) {
        changing_ = true;
        started_ = false;
        finished_ = false;
    }
    started_ = started_ || started;
    finished_ = finished_ || (unloaded && !unloading_);
    if (changing_ && started_ && finished_) changing_ = false;
    return wasInPlay && !left;
}
