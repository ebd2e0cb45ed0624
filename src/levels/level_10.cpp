/*
 * Stages a one-time explosion through two routines started from a trigger. `Start` puts the scene
 * in its intact state, the tagged entry sets `started` and launches `Blast`, and `Blast` swaps the
 * objects after its delay before handing over to `ShowCamera`.
 */
#include "levels/level_10.h"

#include "levels/LevelKit.h"
#include "platform/physics/Collider.h"
#include "platform/schedule/Routine.h"

SNIPER_COMPONENT(sniper::level_10)

namespace sniper {

using levelkit::SetActive;

void level_10::Start() {
    // The list holds pointers to the members, so no references are copied. `cam` is hidden here
    // with the effects but is shown by its own routine, not by the blast loop.
    for (const auto* go : {&Explosion_1, &Explosion_2, &Explosion_3, &fire1, &fire2, &cam}) SetActive(*go, false);
    SetActive(building_1, true);
    SetActive(building_2, false);
}

void level_10::OnTriggerEnter(Collider* other) {
    if (started || !other || !other->gameObject()->CompareTag("Player")) return;
    started = true;  // one blast: the rig stays in the volume
    StartRoutine(Blast());
}

Routine level_10::Blast() {
    levelkit::Play(auds);
    co_await WaitForSeconds{kBlastDelay};
    for (const auto* go : {&Explosion_1, &Explosion_2, &Explosion_3, &fire1, &fire2}) SetActive(*go, true);
    SetActive(building_1, false);
    SetActive(building_2, true);
    // The camera has its own timer, so it goes off about 11 + 4 = 15 s after the player's entry.
    StartRoutine(ShowCamera());
}

Routine level_10::ShowCamera() {
    SetActive(cam, true);
    co_await WaitForSeconds{kCameraTime};
    SetActive(cam, false);
}

void level_10::Reflect(ClassBuilder<level_10>& c) {
    using L = level_10;
    c.Field("Explosion_1", &L::Explosion_1)
        .Field("Explosion_2", &L::Explosion_2)
        .Field("Explosion_3", &L::Explosion_3)
        .Field("fire1", &L::fire1)
        .Field("fire2", &L::fire2)
        .Field("cam", &L::cam)
        .Field("building_1", &L::building_1)
        .Field("building_2", &L::building_2)
        .Field("auds", &L::auds)
        .Field("started", &L::started);
}

}  // namespace sniper
