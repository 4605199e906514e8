#include "framework/timing/Delayer.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/rx/Rx.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace Zu::Utility {

int Delayer::Delay(float duration, std::function<void()> action) {
    int id = 0;
    do {
        id = Engine::Random::Range(0, std::numeric_limits<int>::max());
    } while (IsCancelled(id));
    StartDelay(duration, std::move(action), id);
    return id;
}

void Delayer::CancelDelay(int delayId) {
    if (!IsCancelled(delayId)) cancelledDelays.push_back(delayId);
}

void Delayer::StartDelay(float duration, std::function<void()> action, int delayId) {
    const double end = Engine::Time::time() + duration;
    if (Engine::Time::time() >= end) {
        Expire(delayId, action);
        return;
    }
    // Polled every frame rather than timed, so it waits in game time exactly
    // as the frames deliver it.
    auto poll = std::make_shared<Engine::Subscription>();
    *poll = Engine::Rx::EveryUpdate(Engine::Owner::None(), [poll, end, delayId, action = std::move(action)] {
        if (Engine::Time::time() < end) return;
        poll->Dispose();
        Expire(delayId, action);
    });
}

bool Delayer::IsCancelled(int delayId) {
    return std::find(cancelledDelays.begin(), cancelledDelays.end(), delayId) != cancelledDelays.end();
}

void Delayer::Expire(int delayId, const std::function<void()>& action) {
    const auto cancelled = std::find(cancelledDelays.begin(), cancelledDelays.end(), delayId);
    if (cancelled != cancelledDelays.end()) {
        cancelledDelays.erase(cancelled);
        return;
    }
    if (action) action();
}

}  // namespace Zu::Utility
