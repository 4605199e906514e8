/*
 * Keeps a list of named clips and at most one running tween handle, which Play swaps for the one
 * the new clip returns.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine::UI {

void Animator::AddState(std::string name, Clip clip) {
    auto same = [&name](const State& s) { return s.name == name; };
    // Erasing before the append keeps names unique. It must also come before the move below,
    // because the predicate reads name by reference.
    states_.erase(std::remove_if(states_.begin(), states_.end(), same), states_.end());
    states_.push_back({std::move(name), std::move(clip)});
}

void Animator::AddCallbackState(std::string name, std::function<void()> action) {
    AddState(std::move(name), [action = std::move(action)] {
        if (action) action();
        return Tween();
    });
}

const Animator::State* Animator::Find(std::string_view name) const {
    const auto it = std::find_if(states_.begin(), states_.end(), [name](const State& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

void Animator::Play(std::string_view name) {
    const State* state = Find(name);
    if (!state) {
        Log::Write(fmt::format("Animator on {} has no state \"{}\"", gameObject().name(), name));
        return;
    }
    // The old tween is killed before the clip runs, so the two never drive the same value
    // together.
    running_.Kill();
    current_ = state->name;
    const Clip clip = state->clip;  // the clip may add states
    running_ = clip ? clip() : Tween();
    // The mode is read only here, so a later SetUpdateMode takes effect at the next Play.
    if (updateMode_ == UpdateMode::UnscaledTime) running_.SetUnscaledTime();
}

void Animator::OnDestroy() { running_.Kill(); }

}  // namespace Engine::UI
