/*
 * Counts down through a call that reschedules itself, while Update watches for zero and declares
 * the loss.
 */
#include "levels/Level36Work.h"

#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::Level36Work)

namespace sniper {

void Level36Work::myFun() {
    // Returning before the Invoke ends the chain; setting TimeFlag later does not restart it.
    if (levelkit::TargetsLeft() < 1 || !TimeFlag) return;
    --time;
    Invoke("myFun", kTick);
}

void Level36Work::Update() {
    if (time > 0 || !TimeFlag) return;
    TimeFlag = false;
    levelkit::Fail();
}

}  // namespace sniper
