#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {

// Plays named states authored in code. A state is a clip: a function that
// starts the state's tweens and returns the handle of the whole (a tween or
// a sequence), or an empty handle for a state that is only a callback.
//
// Play starts a state from its beginning; the state that was running stops
// where it stands (its tween is killed without completing), so replaying a
// state restarts it. With the unscaled update mode the clip's tween runs in
// real time (an overlay that animates while the game is paused). Destroying
// the animator kills its running tween.
class Animator : public Behaviour {
public:
    using Clip = std::function<Tween()>;
    enum class UpdateMode : std::int32_t { Normal = 0, UnscaledTime = 1 };

    // A state of the same name is replaced.
    void AddState(std::string name, Clip clip);
    void AddCallbackState(std::string name, std::function<void()> action);
    bool HasState(std::string_view name) const;

    // An unknown name is written to the log and changes nothing.
    void Play(std::string_view name);
    // The state last played; empty before the first Play.
    const std::string& currentStateName() const { return current_; }
    bool IsInState(std::string_view name) const { return current_ == name; }
    // The current state's tween is still running.
    bool IsPlaying() const { return running_.IsActive(); }

    UpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }

    void OnDestroy() override;

private:
    struct State {
        std::string name;
        Clip clip;
    };

    const State* Find(std::string_view name) const;

    std::vector<State> states_;
    std::string current_;
    Tween running_;
    UpdateMode updateMode_ = UpdateMode::Normal;
};

}  // namespace Engine::UI
