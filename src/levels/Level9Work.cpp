/*
 * Update opens fire once, then drains the player's health frame by frame and turns empty health
 * into a single failure. The firing flag is never cleared here, so the drain goes on even if the
 * target count changes.
 */
#include "levels/Level9Work.h"

#include "platform/object/GameObject.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::Level9Work)

namespace sniper {

void Level9Work::Start() { ShowOverlay(); }

void Level9Work::Update() {
    if (!firing && TargetsLeft() == 1) OpenFire();
    if (firing && PlayerDeadFlag && Gun::Active && !BulletInFlight()) DrainStep();
    if (PlayerHealth <= 0.0f) PlayerDeadFlag = false;
    // While Gun::Active is false FailFlag stays set, so the failure is held back until the gun is
    // active again.
    if (!PlayerDeadFlag && FailFlag && Gun::Active) {
        FailFlag = false;
        Fail();
    }
}

void Level9Work::OpenFire() {
    firing = true;
    for (GameObject* criminal : GameObject::FindGameObjectsWithTag("Criminal")) FaceAndFire(criminal, "PlayerCube", "Shoot");
    FlashCycle cycle;
    cycle.guns = enemyGuns;
    cycle.interval = kInterval;
    // Both bounds are equal, so the aim has no spread: yaw 148, pitch -28.
    cycle.aim = {.yawFirst = kYaw, .yawSecond = kYaw, .pitchFirst = kPitch, .pitchSecond = kPitch};
    StartFlashCycle(std::move(cycle), kFirstFlash);
}

void Level9Work::Reflect(ClassBuilder<Level9Work>& c) {
    c.Base<ReturnFireScript>().Field("enemyGuns", &Level9Work::enemyGuns).Field("firing", &Level9Work::firing);
}

}  // namespace sniper
