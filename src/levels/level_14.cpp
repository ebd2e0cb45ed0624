/*
 * Counts tagged arrivals and turns them into the car's state. Each counted entry turns the
 * civilian and hides his sack, and those before the last also show a stored one. When the count
 * reaches `kLoads`, `driving` is set, which shuts the trigger handler and lets `Update` move the
 * car.
 */
#include "levels/level_14.h"

#include "levels/LevelKit.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::level_14)

namespace sniper {

using levelkit::SetActive;

void level_14::Start() {
    if (anim) anim->SetBool("box_jog", true);
    counter = 0;
    driving = false;
}

void level_14::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("bank") || driving) return;
    ++counter;
    if (Civilian) {
        // Only the yaw is overwritten; pitch and roll are kept.
        Vector3 e = Civilian->transform()->eulerAngles();
        Civilian->transform()->SetEulerAngles({e.x, 0.0f, e.z});
    }
    SetActive(Sack, false);
    if (counter < kLoads) {
        // The counter is already raised, so arrival 1 shows `sacks[0]` and arrival 3 shows
        // `sacks[2]`; a shorter list just shows fewer.
        if (counter - 1 < static_cast<int>(sacks.size())) SetActive(sacks[counter - 1], true);
        return;
    }
    SetActive(Civilian, false);
    SetActive(car_civilian, true);
    driving = true;
}

void level_14::Update() {
    if (!driving) return;
    const float dt = Time::deltaTime();
    // Without a `car`, this object itself is driven.
    Transform* body = car ? car->transform() : transform();
    // In a 0.02 s frame the car moves 10 * 0.02 = 0.2 units and each wheel turns 20 degrees.
    body->SetPosition(body->position() + body->forward() * (kCarSpeed * dt));
    for (const auto* wheel : {&FL, &FR, &RL, &RR})
        if (*wheel) (*wheel)->transform()->Rotate({kWheelSpin * dt, 0.0f, 0.0f});
}

void level_14::Reflect(ClassBuilder<level_14>& c) {
    using L = level_14;
    c.Field("anim", &L::anim)
        .Field("Civilian", &L::Civilian)
        .Field("Sack", &L::Sack)
        .Field("car_civilian", &L::car_civilian)
        .Field("car", &L::car)
        .Field("FL", &L::FL)
        .Field("FR", &L::FR)
        .Field("RL", &L::RL)
        .Field("RR", &L::RR)
        .Field("sacks", &L::sacks)
        .Field("counter", &L::counter)
        .Field("driving", &L::driving);
}

}  // namespace sniper
