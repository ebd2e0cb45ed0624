/*
 * Polls the number of targets left and turns two thresholds into timed calls. One starts a chain
 * of run waves in which each wave queues the one after it; the other halts all ten actors. Both
 * thresholds stay inert until SetFlag arms them, and each disarms itself as it fires.
 */
#include "levels/AssassinsRun.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::AssassinsRun)

namespace sniper {

using namespace levelkit;

namespace {
void Run(const Ref<GameObject>& actor) {
    if (Behaviour_AI* ai = Ai(actor.get())) ai->run_fun();
}
void Halt(const Ref<GameObject>& actor) {
    if (Behaviour_AI* ai = Ai(actor.get())) ai->halt_every_one();
}
}  // namespace

void AssassinsRun::Start() { Invoke("SetFlag", kArmDelay); }

// Until this runs, Update ignores the count, so a zero read in the first second triggers nothing.
void AssassinsRun::SetFlag() { runFlag = stopFlag = true; }

void AssassinsRun::Update() {
    const int left = TargetsLeft();
    if (runFlag && left <= RunThreshold()) {
        // Cleared before the call is queued; otherwise every later frame with a low count would
        // queue it again.
        runFlag = false;
        Invoke("StartRun", kRunDelay);
    }
    if (stopFlag && left <= 0) {
        stopFlag = false;
        Invoke("StopRun", kStopDelay);
    }
}

void AssassinsRun::StartRun() {
    for (const auto* a : {&WhiteAssasin1, &WhiteAssasin2, &BlackAssasin1, &BlackAssasin2}) Run(*a);
    // Counted from the frame the threshold is met, the waves start at 1 s, 3 s and 8 s.
    Invoke("Next3tartRun", kSecondWave);
}

void AssassinsRun::Next3tartRun() {
    for (const auto* a : {&WhiteAssasin3, &WhiteAssasin4, &WhiteAssasin5}) Run(*a);
    Invoke("Next3tartRun2", kThirdWave);
}

void AssassinsRun::Next3tartRun2() {
    for (const auto* a : {&BlackAssasin3, &BlackAssasin4, &BlackAssasin5}) Run(*a);
}

void AssassinsRun::StopRun() {
    // Covers the actors of all three waves, whether or not their wave has started.
    for (const auto* a : {&WhiteAssasin1, &WhiteAssasin2, &WhiteAssasin3, &WhiteAssasin4, &WhiteAssasin5,
                          &BlackAssasin1, &BlackAssasin2, &BlackAssasin3, &BlackAssasin4, &BlackAssasin5})
        Halt(*a);
}

void AssassinsRun::Reflect(ClassBuilder<AssassinsRun>& c) {
    using L = AssassinsRun;
    // The method names must stay equal to the strings passed to Invoke above.
    c.Field("WhiteAssasin1", &L::WhiteAssasin1)
        .Field("WhiteAssasin2", &L::WhiteAssasin2)
        .Field("WhiteAssasin3", &L::WhiteAssasin3)
        .Field("WhiteAssasin4", &L::WhiteAssasin4)
        .Field("WhiteAssasin5", &L::WhiteAssasin5)
        .Field("BlackAssasin1", &L::BlackAssasin1)
        .Field("BlackAssasin2", &L::BlackAssasin2)
        .Field("BlackAssasin3", &L::BlackAssasin3)
        .Field("BlackAssasin4", &L::BlackAssasin4)
        .Field("BlackAssasin5", &L::BlackAssasin5)
        .Method("SetFlag", &L::SetFlag)
        .Method("StartRun", &L::StartRun)
        .Method("Next3tartRun", &L::Next3tartRun)
        .Method("Next3tartRun2", &L::Next3tartRun2)
        .Method("StopRun", &L::StopRun);
}

}  // namespace sniper
