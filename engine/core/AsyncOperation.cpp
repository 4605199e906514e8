/*
 * Holds callbacks until Complete marks the operation done, then runs them in the order they were
 * added.
 */
#include "engine/core/AsyncOperation.h"

#include <utility>

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete(Scene* scene) {
    // Set before the callbacks run, so one that adds another gets it called at once.
    done_ = true;
    scene_ = scene;
    auto callbacks = std::move(callbacks_);
    for (auto& callback : callbacks) callback(*this);
}

}  // namespace Engine
