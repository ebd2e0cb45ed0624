/*
 * Drives the room by two routes. Update polls the number of targets left and acts on two
 * thresholds, each guarded by its own flag, while DoAnimation looks at which of the three men is
 * gone and schedules a matching StartFiring variant. The variants are built from the shared
 * helpers OrangeFires, WhiteFires and SwapChairsAndScareGreen, and all but StartFiring1 go on to
 * schedule StartGreenRun. Delayed steps are named by strings that match the entries in Reflect, so
 * a rename has to change both.
 */
#include "levels/Level35Work.h"

#include "actors/Behaviour_AI.h"
#include "levels/ReturnFireScript.h"
#include "mission/GameStat.h"
#include "mission/mission_initial_work.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::Level35Work)

namespace sniper {

using RF = ReturnFireScript;

// Unless `flag` is already set, a count of two is ignored for the first 2 s; if it is still two
// when SetFlag runs, the next Update acts on it.
void Level35Work::Start() { Invoke("SetFlag", kArmDelay); }

void Level35Work::Update() {
    const int left = RF::TargetsLeft();
    // The match is exact: a count that drops from 3 to 1 between two frames skips this block and
    // leaves `flag` set.
    if (flag && left == 2) {
        flag = false;
        if (mission_initial_work::instance) mission_initial_work::instance->panic_fun_only_enemy();
        // SetFlag can arm the threshold again, so `greenRan_` separately keeps Green from being
        // sent off a second time.
        if (RF::Present(TargetGreen) && RF::Alive(TargetGreen.get()) && !greenRan_) {
            greenRan_ = true;
            RF::SetBool(TargetGreen.get(), "Chair Sitting", false);
            if (Behaviour_AI* ai = RF::Ai(TargetGreen.get())) ai->run_fun();
        }
    }
    if (flag1 && left == 1) {
        flag1 = false;
        if (mission_initial_work::instance) mission_initial_work::instance->run_fun();
    }
}

void Level35Work::DoAnimation() {
    // With Green gone, StartFiring1 has nobody to scare, so the chairs are swapped here at once
    // instead of in the delayed step.
    if (!RF::Present(TargetGreen)) {
        Invoke("StartFiring1", kFireDelay);
        RF::SetActive(Chair1, false);
        RF::SetActive(Chair2, true);
    }
    // The three checks are independent: with White and Orange both gone, StartFiring3 and
    // StartFiring4 are both scheduled, and the presence checks in the firing helpers sort out who
    // can still shoot.
    if (!RF::Present(TargetWhite)) Invoke("StartFiring3", kFireDelay);
    if (!RF::Present(TargetOrange)) Invoke("StartFiring4", kFireDelay);
}

void Level35Work::OrangeFires() {
    // He may have gone during the delay before the shooting starts, so his presence is tested
    // again here.
    if (!RF::Present(TargetOrange)) return;
    RF::SetBool(TargetOrange.get(), "Firing Rifle", true);
    RF::Face(TargetOrange.get(), RF::Tagged("PlayerCube"));
    RF::SetActive(OrangeGun1, false);
    RF::SetActive(OrangeGun2, true);
}

void Level35Work::WhiteFires() {
    if (!RF::Present(TargetWhite)) return;
    RF::SetBool(TargetWhite.get(), "Shoot", true);
    // White has his own pose name and his own aim point, "PlayerCube2", where Orange turns to
    // "PlayerCube".
    RF::Face(TargetWhite.get(), RF::Tagged("PlayerCube2"));
    RF::SetActive(WhiteGun1, false);
    RF::SetActive(WhiteGun2, true);
}

void Level35Work::SwapChairsAndScareGreen() {
    RF::SetActive(Chair1, false);
    RF::SetActive(Chair2, true);
    RF::SetBool(TargetGreen.get(), "Nervous", true);
}

void Level35Work::StartFiring1() {
    OrangeFires();
    WhiteFires();
}

void Level35Work::StartFiring2() {
    SwapChairsAndScareGreen();
    OrangeFires();
    WhiteFires();
    Invoke("StartGreenRun", kGreenRunDelay);
}

// Scheduled when White is gone, so Orange is the one to fire; StartFiring4 is the mirror case.
void Level35Work::StartFiring3() {
    SwapChairsAndScareGreen();
    OrangeFires();
    Invoke("StartGreenRun", kGreenRunDelay);
}

void Level35Work::StartFiring4() {
    SwapChairsAndScareGreen();
    WhiteFires();
    Invoke("StartGreenRun", kGreenRunDelay);
}

void Level35Work::StartGreenRun() {
    // Green can fall in the 3 s between getting nervous and running; his path then stays inactive.
    if (!RF::Present(TargetGreen)) return;
    RF::SetBool(TargetGreen.get(), "Run", true);
    RF::SetActive(GreenPath, true);
}

void Level35Work::DieHostages() {
    if (RF::TargetsLeft() != kHostageTargets) return;
    // The mission is failed before the lookup, so a scene without "Characters" still loses and
    // merely shows no execution.
    RF::Fail();
    GameObject* characters = GameObject::Find("Characters", true);
    if (!characters) return;
    Transform* room = characters->transform();
    if (room->childCount() > 0) RF::SetBool(room->GetChild(0)->gameObject(), "Die", true);
    if (auto* voice = characters->GetComponent<AudioSource>()) voice->SetEnabled(false);
    // Child 6 is the seventh, so the count must be at least 7 before it is fetched.
    if (room->childCount() > kHostageToReset) {
        GameObject* hostage = room->GetChild(kHostageToReset)->gameObject();
        hostage->SetActive(false);
        hostage->SetActive(true);
    }
}

void Level35Work::Reflect(ClassBuilder<Level35Work>& c) {
    using L = Level35Work;
    c.Field("TargetGreen", &L::TargetGreen).Field("TargetWhite", &L::TargetWhite).Field("TargetOrange", &L::TargetOrange)
        .Field("Chair1", &L::Chair1).Field("Chair2", &L::Chair2)
        .Field("OrangeGun1", &L::OrangeGun1).Field("OrangeGun2", &L::OrangeGun2)
        .Field("WhiteGun1", &L::WhiteGun1).Field("WhiteGun2", &L::WhiteGun2)
        .Field("GreenPath", &L::GreenPath).Field("flag", &L::flag).Field("flag1", &L::flag1)
        .Method("SetFlag", &L::SetFlag).Method("DoAnimation", &L::DoAnimation)
        .Method("StartFiring1", &L::StartFiring1).Method("StartFiring2", &L::StartFiring2)
        .Method("StartFiring3", &L::StartFiring3).Method("StartFiring4", &L::StartFiring4)
        .Method("StartGreenRun", &L::StartGreenRun).Method("DieHostages", &L::DieHostages);
}

}  // namespace sniper
