/*
 * Stages the killing in one delayed call, DoAI, which then schedules DoFail to lose the mission.
 * DoAI does not reschedule itself: if its opening check fails, the execution is dropped and no
 * failure is queued.
 */
#include "levels/Level45Work.h"

#include "actors/Behaviour_AI.h"
#include "levels/Level18Script.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::Level45Work)

namespace sniper {

using RF = ReturnFireScript;

void Level45Work::DoAI() {
    if (!RF::Present(RealTarget) || !Level18Script::AlarmQuiet() || !RF::InPlay()) return;
    RF::Face(RealTarget.get(), civilian_to_die ? civilian_to_die->transform() : nullptr);
    // Both men are halted before the poses are set, so neither slides on while firing or falling.
    for (const Ref<GameObject>& man : {RealTarget, civilian_to_die}) {
        if (!RF::Present(man)) continue;
        RF::SetBool(man.get(), "Run", false);
        if (Behaviour_AI* ai = RF::Ai(man.get())) ai->halt_position_only();
    }
    RF::SetBool(RealTarget.get(), "Fire", true);
    RF::SetBool(civilian_to_die.get(), "Death", true);
    Invoke("DoFail", kFailDelay);
}

void Level45Work::DoFail() {
    // The mission may have been decided during the 2 s wait, so its state is tested again before
    // failing it.
    if (RF::InPlay()) RF::Fail();
}

void Level45Work::Reflect(ClassBuilder<Level45Work>& c) {
    using L = Level45Work;
    c.Field("RealTarget", &L::RealTarget)
        .Field("civilian_to_die", &L::civilian_to_die)
        .Field("Time", &L::Time)
        .Method("DoAI", &L::DoAI)
        .Method("DoFail", &L::DoFail);
}

}  // namespace sniper
