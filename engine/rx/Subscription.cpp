/*
 * Forwards a handle's calls to the current World's Scheduler; without a World, Dispose does
 * nothing and IsActive is false.
 */
#include "engine/rx/Subscription.h"

#include "engine/core/World.h"
#include "engine/rx/Scheduler.h"

namespace Engine {

void Subscription::Dispose() const {
    if (World::HasCurrent()) World::Current().scheduler().Dispose(*this);
}

bool Subscription::IsActive() const { return World::HasCurrent() && World::Current().scheduler().IsActive(*this); }

}  // namespace Engine
