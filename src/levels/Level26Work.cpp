/*
 * Adds a staged meeting to the inherited target count. Update waits for the stop box to lower its
 * flag, then starts the conversation timer, which ends with both men walking. The run reaction is
 * independent of the meeting and goes through its own delayed call.
 */
#include "levels/Level26Work.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"
#include "levels/StopManForLevel26.h"
#include "mission/mission_initial_work.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::Level26Work)

namespace sniper {

using namespace levelkit;

void Level26Work::Start() {
    FlagForAfterStopWork = true;
    TargetsLeftWatch::Start();
}

void Level26Work::Update() {
    // Run the base watch before the early returns below, or target counting would end with the
    // meeting.
    TargetsLeftWatch::Update();
    if (!InPlay() || !FlagForAfterStopWork) return;
    if (!stoping_box || stoping_box->flag) return;
    // Lowered before the call so that the meeting is handled on one frame only.
    FlagForAfterStopWork = false;
    DoNextWork();
}

void Level26Work::DoNextWork() {
    if (RealTarget2) RealTarget2->SetTag("Criminal");
    if (TargetsLeft() != 1) Invoke("StartWalkingAfterConversation", kConversation);
}

void Level26Work::StartWalkingAfterConversation() {
    if (!InPlay()) return;
    if (Behaviour_AI* ai = Ai(RealTarget1.get())) ai->walk_fun();
    SetBool(RealTarget2.get(), "Talking", false);
    if (Behaviour_AI* ai = Ai(RealTarget2.get())) ai->walk_fun();
}

void Level26Work::MakeRun() {
    // The rifle is checked when the delay has run out, not when the count matched.
    if (Gun::Active && mission_initial_work::instance) mission_initial_work::instance->run_fun();
}

void Level26Work::Reflect(ClassBuilder<Level26Work>& c) {
    using L = Level26Work;
    c.Base<TargetsLeftWatch>()
        .Field("stoping_box", &L::stoping_box)
        .Field("RealTarget1", &L::RealTarget1)
        .Field("RealTarget2", &L::RealTarget2)
        .Field("FlagForAfterStopWork", &L::FlagForAfterStopWork)
        .Method("DoNextWork", &L::DoNextWork)
        .Method("StartWalkingAfterConversation", &L::StartWalkingAfterConversation)
        .Method("MakeRun", &L::MakeRun);
}

}  // namespace sniper
