/*
 * Polls the targets-left count once armed, leaving delay, threshold and reaction to virtual hooks.
 */
#include "levels/TargetsLeftWatch.h"

#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::TargetsLeftWatch)

namespace sniper {

void TargetsLeftWatch::Start() { Invoke("SetFlag", ArmDelay()); }

void TargetsLeftWatch::Update() {
    if (!flag || !Matches(levelkit::TargetsLeft())) return;
    // Disarmed before `React`, so a reaction that calls `SetFlag` stays armed.
    flag = false;
    React();
}

}  // namespace sniper
