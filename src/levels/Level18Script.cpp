/*
 * Stages a timed shooting that loses the mission unless it is prevented. DoAI comes `Time` seconds
 * after Start, poses both actors, starts the muzzle flashes through ReturnFireScript and queues
 * DoFail.
 */
#include "levels/Level18Script.h"

#include "actors/LevelAIScript.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "mission/mission_initial_work.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::Level18Script)

namespace sniper {

bool Level18Script::AlarmQuiet() {
    const LevelAIScript* alarm = GameStat::instance ? GameStat::instance->GetComponent<LevelAIScript>() : nullptr;
    // A missing GameStat or alarm component counts as quiet; only an enabled alarm does not.
    return !alarm || !alarm->IsEnabled();
}

void Level18Script::Start() { Invoke("DoAI", Time); }

void Level18Script::DoAI() {
    // Tested once, at this moment: if a condition fails, neither the flashes nor DoFail are
    // queued.
    if (!Present(RealTarget) || !AlarmQuiet() || !InPlay()) return;
    Face(RealTarget.get(), BriefCaseMan ? BriefCaseMan->transform() : nullptr);
    SetBool(RealTarget.get(), "Shoot", true);
    SetBool(BriefCaseMan.get(), "Death", true);
    if (mission_initial_work::instance) mission_initial_work::instance->run_fun();
    FlashCycle cycle;
    cycle.gunNames = {"EnemyGun"};
    cycle.interval = kInterval;
    cycle.whateverTheHealth = true;
    cycle.goOn = [] { return !(UIManager::instance && UIManager::instance->isFailed); };
    // Both ends of each range are equal, so the aim has no spread.
    cycle.aim = {.yawFirst = kYaw, .yawSecond = kYaw, .pitchFirst = kPitch, .pitchSecond = kPitch};
    StartFlashCycle(std::move(cycle), kFirstFlash);
    Invoke("DoFail", kFailDelay);
}

void Level18Script::DoFail() {
    // Tested again because the mission may have ended during the delay.
    if (InPlay()) Fail();
}

void Level18Script::Reflect(ClassBuilder<Level18Script>& c) {
    using L = Level18Script;
    c.Base<ReturnFireScript>()
        .Field("RealTarget", &L::RealTarget)
        .Field("BriefCaseMan", &L::BriefCaseMan)
        .Field("Time", &L::Time)
        .Method("DoAI", &L::DoAI)
        .Method("DoFail", &L::DoFail);
}

}  // namespace sniper
