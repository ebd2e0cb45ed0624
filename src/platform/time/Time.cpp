/*
 * Forwards each static call to the current engine, whose clock holds the state that Now() and
 * SetNow() share.
 */
#include "platform/time/Time.h"

#include "platform/engine/Engine.h"

namespace sniper {

float Time::deltaTime() { return Engine::Get().clock().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Get().clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::Get().clock().fixedDeltaTime; }
float Time::timeScale() { return Engine::Get().clock().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Get().SetTimeScale(scale); }
double Time::time() {
    const Clock& c = Engine::Get().clock();
    // Code inside a fixed step sees that step's time, not the frame's.
    return c.inFixedStep ? c.fixedTime : c.time;
}
double Time::unscaledTime() { return Engine::Get().clock().realTime; }
double Time::realtimeSinceStartup() { return Engine::Get().clock().realTime; }
std::int64_t Time::frameCount() { return Engine::Get().clock().frameCount; }

std::time_t Time::Now() {
    const Clock& c = Engine::Get().clock();
    if (!c.calendarAtLaunch) return std::time(nullptr);
    return static_cast<std::time_t>(*c.calendarAtLaunch + static_cast<std::int64_t>(c.realTime));
}

void Time::SetNow(std::time_t when) {
    Clock& c = Engine::Get().clock();
    // Stored as the date at launch, so that Now() adds the same whole seconds back: at realTime
    // 90.7, `when` 1000 is kept as 910 and reads as 1000.
    c.calendarAtLaunch = static_cast<std::int64_t>(when) - static_cast<std::int64_t>(c.realTime);
}

}  // namespace sniper
