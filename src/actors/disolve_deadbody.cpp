/*
 * Runs a chain of timed calls: Start schedules disolve, which raises the flag Update sinks by and
 * schedules disolve_end.
 */
#include "actors/disolve_deadbody.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::disolve_deadbody)

namespace sniper {

namespace {
constexpr float kSinkSpeed = 1.0f;  // units per second, straight down
}

void disolve_deadbody::Start() { Invoke("disolve", 4.0f); }

void disolve_deadbody::Update() {
    // False selects world axes, so a tilted body still sinks straight down, about 3 units in all.
    if (do_it) transform()->Translate({0.0f, -kSinkSpeed * Time::deltaTime(), 0.0f}, false);
}

void disolve_deadbody::disolve() {
    do_it = true;
    if (blood) blood->SetActive(false);
    Invoke("disolve_end", 3.0f);
}

void disolve_deadbody::disolve_end() { Destroy(gameObject()); }

}  // namespace sniper
