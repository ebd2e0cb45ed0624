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
    return c.inFixedStep ? c.fixedTime : c.time;
}
double Time::unscaledTime() { return Engine::Get().clock().realTime; }
double Time::realtimeSinceStartup() { return Engine::Get().clock().realTime; }
std::int64_t Time::frameCount() { return Engine::Get().clock().frameCount; }

}  // namespace sniper
