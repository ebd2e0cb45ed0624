/*
 * Forwards to the platform clock's real-time readings, narrowing the seconds since launch to
 * float.
 */
#include "effects/RealTime.h"

#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::RealTime)

namespace sniper {

float RealTime::time() { return static_cast<float>(Time::realtimeSinceStartup()); }

float RealTime::deltaTime() { return Time::unscaledDeltaTime(); }

}  // namespace sniper
