#pragma once
#include <functional>

#include "engine/rx/Subscription.h"

namespace Engine {
class GameObject;
}

namespace Zu::Utility {

// A plain action on the reactive timers, in game time. Dispose the returned
// subscription to cancel; the variants with an object also end when that
// object is destroyed.
class TimerUtils {
public:
    static Engine::Subscription Delay(float second, std::function<void()> action);
    // Every `second` seconds, the first tick one period from now, until ended.
    static Engine::Subscription Interval(float second, std::function<void()> action);
    static Engine::Subscription Delay(float second, std::function<void()> action, const Engine::GameObject& obj);
    static Engine::Subscription Interval(float second, std::function<void()> action, const Engine::GameObject& obj);
};

}  // namespace Zu::Utility
