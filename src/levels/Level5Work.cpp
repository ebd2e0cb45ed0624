/*
 * Update drives the fight from the number of targets left, using Flag to alternate between a
 * volley frame and a pause frame. A volley turns the gunmen, places their guns and starts a flash
 * cycle, and the health drain follows in the same frame.
 */
#include "levels/Level5Work.h"

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::Level5Work)

namespace sniper {

void Level5Work::Start() { ShowOverlay(); }

void Level5Work::Update() {
    const int left = TargetsLeft();
    if (left == 1 || left == 2) {
        // With Flag set, frame 1 fires, frame 2 only sets Flag again and frame 3 fires.
        if (Flag) {
            Flag = false;
            Volley();
            if (PlayerDeadFlag && !BulletInFlight()) DrainStep();
        } else {
            Flag = true;
        }
    } else {
        // Outside the range Flag is set again, so the fight opens with a volley on its first
        // frame.
        Flag = true;
    }
    // PlayerDeadFlag is true while the player lives. Checking after the drain lets the step that
    // empties the health lose the mission in the same frame.
    if (PlayerHealth <= 0.0f) PlayerDeadFlag = false;
    if (!PlayerDeadFlag && FailFlag) {
        FailFlag = false;
        Fail();
    }
}

void Level5Work::Volley() {
    const std::vector<GameObject*> gunmen = GameObject::FindGameObjectsWithTag("floor");
    for (GameObject* man : gunmen) FaceAndFire(man, "PlayerCube", "Shoot");
    // Gun names count from 1, so two gunmen place "Enemy Gun1" and "Enemy Gun2"; a gun or place
    // not found is skipped.
    for (std::size_t i = 1; i <= gunmen.size(); ++i) {
        GameObject* gun = GameObject::Find("Enemy Gun" + std::to_string(i));
        GameObject* place = gun ? GameObject::Find("Gun Pos" + std::to_string(i)) : nullptr;
        if (place) gun->transform()->SetPositionAndRotation(place->transform()->position(), place->transform()->rotation());
    }
    FlashCycle cycle;
    cycle.gunNames = {"Enemy Gun1", "Enemy Gun2", "Enemy Gun3"};
    cycle.interval = kInterval;
    cycle.aim = {.yawFirst = -90, .yawSecond = -95, .pitchFirst = -15, .pitchSecond = 5, .rareAfterFirst = true};
    StartFlashCycle(std::move(cycle), kFirstFlash);
}

void Level5Work::Reflect(ClassBuilder<Level5Work>& c) {
    c.Base<ReturnFireScript>().Field("Flag", &Level5Work::Flag).Method("Volley", &Level5Work::Volley);
}

}  // namespace sniper
