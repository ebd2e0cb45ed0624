/*
 * Plays the drop-off as a chain of delayed calls in which each step schedules the next, so a step
 * that returns early also cancels everything after it. With the default times the car appears at 1
 * s, is halted at 5.5 s, the target appears at 6.5 s, walks at 8.5 s and the car leaves at 10.5 s.
 * The halt and the release both go through the shared mission object.
 */
#include "levels/Level22Work.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"
#include "mission/mission_initial_work.h"

SNIPER_COMPONENT(sniper::Level22Work)

namespace sniper {

using namespace levelkit;

void Level22Work::Start() {
    instance = this;
    Invoke("EnableTargetCar", TimeToEnableCar);
}

void Level22Work::OnDestroy() {
    // Clear the shared pointer only while it still names this object, so a successor that has
    // already published itself is kept.
    if (instance.get() == this) instance.reset();
}

void Level22Work::EnableTargetCar() {
    if (!InPlay()) return;
    SetActive(TargetCar, true);
    Invoke("EnableTarget", TimeToEnableTarget);
}

void Level22Work::EnableTarget() { Invoke("MyFun", kStopDelay); }

void Level22Work::MyFun() {
    if (!InPlay()) return;
    if (mission_initial_work::instance) mission_initial_work::instance->halt_car_fun();
    Invoke("myfun_2", kGetOutDelay);
}

void Level22Work::myfun_2() {
    SetActive(RealTarget, true);
    target_on_ground = true;
    Invoke("EnableTargetPath", kWalkDelay);
}

void Level22Work::EnableTargetPath() {
    if (!InPlay()) return;
    SetBool(RealTarget.get(), "Walk", true);
    // The AI keeps its own walk state, so it is set along with the "Walk" bool.
    if (Behaviour_AI* ai = Ai(RealTarget.get())) ai->walk = true;
    Invoke("StartCarAgain", kDriveOnDelay);
}

void Level22Work::StartCarAgain() {
    if (mission_initial_work::instance) mission_initial_work::instance->halt_not_car_fun();
}

void Level22Work::Reflect(ClassBuilder<Level22Work>& c) {
    using L = Level22Work;
    c.Field("TargetCar", &L::TargetCar)
        .Field("RealTarget", &L::RealTarget)
        .Field("TimeToEnableCar", &L::TimeToEnableCar)
        .Field("TimeToEnableTarget", &L::TimeToEnableTarget)
        .Field("target_on_ground", &L::target_on_ground)
        .Method("EnableTargetCar", &L::EnableTargetCar)
        .Method("EnableTarget", &L::EnableTarget)
        .Method("MyFun", &L::MyFun)
        .Method("myfun_2", &L::myfun_2)
        .Method("EnableTargetPath", &L::EnableTargetPath)
        .Method("StartCarAgain", &L::StartCarAgain);
}

}  // namespace sniper
