/*
 * Reacts to two tags at one trigger: the rope swaps props at once, while the civilian starts a
 * timed routine.
 */
#include "levels/level_11.h"

#include "levels/LevelKit.h"
#include "platform/schedule/Routine.h"

SNIPER_COMPONENT(sniper::level_11)

namespace sniper {

using levelkit::SetActive;

void level_11::Start() {
    SetActive(rp1, true);
    SetActive(rp2, false);
}

void level_11::OnTriggerEnter(Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("Rope")) {
        SetActive(rp2, true);
        SetActive(rp1, false);
        if (anim) anim->SetBool("rope_climb", true);
    } else if (go->CompareTag("Civilian")) {
        StartRoutine(CabinLeaves());
    }
}

Routine level_11::CabinLeaves() {
    // Disables only the box collider; the cabin's object stays active.
    if (cabin) cabin->SetEnabled(false);
    co_await WaitForSeconds{kCabinTime};
    SetActive(ch1, false);
    // Hides the climbed rope too, whether or not a climber has reached it.
    SetActive(rp2, false);
    SetActive(ch2, true);
}

}  // namespace sniper
