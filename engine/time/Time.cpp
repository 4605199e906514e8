/*
 * Reads and sets the clock of the current World, which must exist. While inFixedStep is set, time
 * and deltaTime switch to the fixed clock, but the unscaled values do not.
 */
#include "engine/time/Time.h"

#include "engine/core/World.h"

namespace Engine {

namespace {
Time::Clock& ClockOf() { return World::Current().clock(); }
}  // namespace

double Time::time() { return ClockOf().inFixedStep ? ClockOf().fixedTime : ClockOf().time; }
double Time::unscaledTime() { return ClockOf().unscaledTime; }
float Time::deltaTime() { return ClockOf().inFixedStep ? kFixedDeltaTime : ClockOf().deltaTime; }
float Time::unscaledDeltaTime() { return ClockOf().unscaledDeltaTime; }
float Time::timeScale() { return ClockOf().timeScale; }
// A negative scale is stored as 0, so time can be stopped but not reversed. The deltaTime already
// stored is left as it is.
void Time::SetTimeScale(float scale) { ClockOf().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::fixedDeltaTime() { return kFixedDeltaTime; }
std::uint64_t Time::frameCount() { return ClockOf().frameCount; }
int Time::targetFrameRate() { return ClockOf().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { ClockOf().targetFrameRate = fps; }
int Time::vSyncCount() { return ClockOf().vSyncCount; }
void Time::SetVSyncCount(int count) { ClockOf().vSyncCount = count; }

}  // namespace Engine
