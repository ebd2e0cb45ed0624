/*
 * Plays the boarding in two steps: MyFun12 starts it and queues Do12, which reverses the door's
 * tween and settles the outcome.
 */
#include "levels/Level12FailDueToLostTarget.h"

#include "levels/LevelKit.h"
#include "platform/ui/UITween.h"

SNIPER_COMPONENT(sniper::Level12FailDueToLostTarget)

namespace sniper {

using namespace levelkit;

namespace {
UITween* DoorSwing(const Ref<GameObject>& door) { return door ? door->GetComponent<UITween>() : nullptr; }
}  // namespace

void Level12FailDueToLostTarget::MyFun12() {
    if (!Present(Target)) return;
    if (UITween* swing = DoorSwing(Door)) swing->SetEnabled(true);
    SetBool(Target.get(), "Entering Car", true);
    SetActive(CarPath, true);
    Invoke("Do12", kBoardingTime);
}

void Level12FailDueToLostTarget::Do12() {
    if (UITween* swing = DoorSwing(Door)) {
        swing->SetEnabled(true);
        swing->PlayReverse();
    }
    // Checked again because he can be killed during the three seconds; the door closes either way.
    if (Present(Target)) Fail();
}

}  // namespace sniper
