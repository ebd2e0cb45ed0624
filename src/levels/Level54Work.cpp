/*
 * Two timer chains run side by side: Start leads to the flash cycle, and the first Update that
 * finds the enemy starts a health drain that renews itself. Update polls PlayerHealth and ends the
 * mission through DeadFlag, so Fail is called once.
 */
#include "levels/Level54Work.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::Level54Work)

namespace sniper {

void Level54Work::Start() {
    player = BriefingPlayer();
    SetBool(enemy1.get(), "Rifle_Idle", true);
    Invoke("gun_bullets_firing", kFiringDelay);
}

void Level54Work::gun_bullets_firing() {
    if (!Present(enemy1)) return;
    SetBool(enemy1.get(), "Shoot", true);
    FlashCycle cycle;
    cycle.gunNames = {"Enemy Gun1"};
    cycle.interval = kInterval;
    // The pitch bounds change sign here: a bulet_x_min of 10 gives a pitchFirst of -10.
    cycle.aim = {.yawFirst = bulet_y_min, .yawSecond = bulet_y_max, .pitchFirst = -bulet_x_min, .pitchSecond = -bulet_x_max};
    StartFlashCycle(std::move(cycle), kFirstFlash);
}

void Level54Work::Update() {
    // Clearing the flag first keeps this to one chain; otherwise each frame would add another.
    if (Present(enemy1) && Flag1) {
        Flag1 = false;
        Invoke("DecreaseHealth", kDrainStart);
    }
    if (player && PlayerHealth <= 0.0f && !DeadFlag && InPlay()) {
        DeadFlag = true;
        Fail();
    }
}

void Level54Work::DecreaseHealth() {
    // Zero still passes the test, so 5 goes to 0, then to -5, and stays there. The timer renews
    // even out of play, when a tick costs nothing.
    if (PlayerHealth >= 0.0f && InPlay()) PlayerHealth -= kDrainPerTick;
    Invoke("DecreaseHealth", kDrainPeriod);
}

void Level54Work::Reflect(ClassBuilder<Level54Work>& c) {
    using L = Level54Work;
    c.Base<ReturnFireScript>()
        .Field("enemy1", &L::enemy1)
        .Field("player", &L::player)
        .Field("Flag1", &L::Flag1)
        .Field("bulet_y_min", &L::bulet_y_min).Field("bulet_y_max", &L::bulet_y_max)
        .Field("bulet_x_min", &L::bulet_x_min).Field("bulet_x_max", &L::bulet_x_max)
        .Method("gun_bullets_firing", &L::gun_bullets_firing)
        .Method("DecreaseHealth", &L::DecreaseHealth);
}

}  // namespace sniper
