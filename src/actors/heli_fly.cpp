/*
 * Start picks the direction, raises the flight flag and may schedule stop_fly; Update moves the
 * helicopter while the flag is up.
 */
#include "actors/heli_fly.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::heli_fly)

namespace sniper {

void heli_fly::Start() {
    instance = this;
    // Any direction other than 1 climbs.
    vec = direction == 1 ? math::kForward : math::kUp;
    fly_bool = true;
    if (end_bool) Invoke("stop_fly", kFlightTime);
}

void heli_fly::Update() {
    if (fly_bool) transform()->Translate(vec * static_cast<float>(speed) * Time::deltaTime(), false);
}

void heli_fly::OnDestroy() {
    // Cleared only if it is still this one, so an older helicopter's end does not wipe a newer
    // one's entry.
    if (instance.get() == this) instance = nullptr;
}

void heli_fly::Reflect(ClassBuilder<heli_fly>& c) {
    c.Field("fly_bool", &heli_fly::fly_bool)
        .Field("direction", &heli_fly::direction)
        .Field("speed", &heli_fly::speed)
        .Field("end_bool", &heli_fly::end_bool)
        .Field("vec", &heli_fly::vec)
        .Method("stop_fly", &heli_fly::stop_fly);
}

}  // namespace sniper
