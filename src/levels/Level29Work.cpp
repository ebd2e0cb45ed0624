/*
 * Watches two pairs of gunmen and turns the survivor of a broken pair on the player. Update
 * notices the loss and schedules a StartFiring call, which goes through OpenFire to that shooter's
 * own repeating Tick. The ticks share PlayerHealth, so one shooter from each pair together take 10
 * a second. Update also sends the boss walking and reports the loss when health runs out.
 */
#include "levels/Level29Work.h"

#include "actors/Behaviour_AI.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UITween.h"

SNIPER_COMPONENT(sniper::Level29Work)

namespace sniper {

void Level29Work::Start() {
    Invoke("HideBoss", kHideBossDelay);
    // Both pair flags stay down for the first second, so an actor not present that early does not
    // set off his partner.
    Invoke("SetFlag", kArmDelay);
}

void Level29Work::HideBoss() { BossWalks(); }

void Level29Work::SetFlag() { flag1 = flag2 = true; }

void Level29Work::BossWalks() {
    // The boss may be missing or dead when either of his walks falls due.
    if (!Present(Boss) || !NotDead(Boss.get())) return;
    if (Behaviour_AI* ai = Boss->GetComponent<Behaviour_AI>()) ai->walk_fun();
}

void Level29Work::Update() {
    if (flag1) {
        // Lowering the flag makes each pair react once. If both men are gone on the same frame,
        // the first branch wins and OpenFire later finds no shooter and does nothing.
        if (!Present(Blue)) { flag1 = false; Invoke("StartFiringBlack", kPartnerDelay); }
        else if (!Present(Black)) { flag1 = false; Invoke("StartFiringBlue", kPartnerDelay); }
    }
    if (flag2) {
        if (!Present(BlackBald)) { flag2 = false; Invoke("StartFiringWhite", kPartnerDelay); }
        else if (!Present(White)) { flag2 = false; Invoke("StartFiringBlackBald", kPartnerDelay); }
    }
    // The count must be exactly 1; a jump from 2 to 0 between frames never sends him off.
    if (bossFlag && TargetsLeft() == 1) {
        bossFlag = false;
        BossWalks();
    }
    // PlayerDeadFlag is inverted: it starts true and is lowered when the loss is reported, so Fail
    // is called once.
    if (PlayerHealth <= 0.0f && PlayerDeadFlag) {
        PlayerDeadFlag = false;
        Fail();
    }
}

void Level29Work::OpenFire(const Ref<GameObject>& shooter, const char* drain) {
    // The partner may have been shot during the two-second delay; then neither the volley nor the
    // drain starts.
    if (!Present(shooter)) return;
    Face(shooter.get(), PlayerCube ? PlayerCube->transform() : nullptr);
    SetBool(shooter.get(), "Firing Rifle", true);
    // Invoke takes a method name and no arguments here, which is why each shooter has his own
    // DecreaseHealth method. The first hit comes 2.5 s after Update notices the fall (2 + 0.5).
    Invoke(drain, kDrainStart);
}

void Level29Work::StartFiringBlack() { OpenFire(Black, "DecreaseHealthByBlack"); }

void Level29Work::StartFiringBlue() {
    if (Present(Blue)) {
        // Movement is stopped in the AI, the animation and the navigation agent, since each holds
        // its own state.
        if (Behaviour_AI* ai = Blue->GetComponent<Behaviour_AI>()) ai->walk = false;
        SetBool(Blue.get(), "Walk", false);
        if (auto* agent = Blue->GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
        SetActive(BlueGun1, false);
        SetActive(BlueGun2, true);
    }
    OpenFire(Blue, "DecreaseHealthByBlue");
}

void Level29Work::StartFiringBlackBald() { OpenFire(BlackBald, "DecreaseHealthByBlackBald"); }

void Level29Work::StartFiringWhite() {
    if (Present(White)) {
        SetActive(WhiteGun1, false);
        SetActive(WhiteGun2, true);
    }
    OpenFire(White, "DecreaseHealthByWhite");
}

void Level29Work::Tick(const Ref<GameObject>& shooter, const Ref<GameObject>& muzzle, const char* drain) {
    // Health of exactly 0 still takes a hit, so it can end at -5; Update's <= test covers that.
    if (Present(shooter) && PlayerHealth >= 0.0f) {
        PlayerHealth -= kDrainPerTick;
        if (UITween* tween = muzzle ? muzzle->GetComponent<UITween>() : nullptr) {
            tween->SetEnabled(true);
            tween->Restart();
        }
    }
    // Rescheduled even when the shooter is gone or health is spent; such ticks change nothing.
    Invoke(drain, kDrainPeriod);
}

void Level29Work::DecreaseHealthByBlack() { Tick(Black, BlackMuzzle, "DecreaseHealthByBlack"); }
void Level29Work::DecreaseHealthByBlue() { Tick(Blue, BlueMuzzle, "DecreaseHealthByBlue"); }
void Level29Work::DecreaseHealthByBlackBald() { Tick(BlackBald, BlackBaldMuzzle, "DecreaseHealthByBlackBald"); }
void Level29Work::DecreaseHealthByWhite() { Tick(White, WhiteMuzzle, "DecreaseHealthByWhite"); }

void Level29Work::Reflect(ClassBuilder<Level29Work>& c) {
    using L = Level29Work;
    // The names registered here match the strings given to Invoke, so rename both together.
    c.Base<ReturnFireScript>()
        .Field("Blue", &L::Blue).Field("Black", &L::Black).Field("BlackBald", &L::BlackBald)
        .Field("White", &L::White).Field("Boss", &L::Boss).Field("PlayerCube", &L::PlayerCube)
        .Field("BlueGun1", &L::BlueGun1).Field("BlueGun2", &L::BlueGun2)
        .Field("WhiteGun1", &L::WhiteGun1).Field("WhiteGun2", &L::WhiteGun2)
        .Field("BlackMuzzle", &L::BlackMuzzle).Field("BlueMuzzle", &L::BlueMuzzle)
        .Field("BlackBaldMuzzle", &L::BlackBaldMuzzle).Field("WhiteMuzzle", &L::WhiteMuzzle)
        .Field("flag1", &L::flag1).Field("flag2", &L::flag2).Field("bossFlag", &L::bossFlag)
        .Method("HideBoss", &L::HideBoss).Method("SetFlag", &L::SetFlag)
        .Method("StartFiringBlack", &L::StartFiringBlack).Method("StartFiringBlue", &L::StartFiringBlue)
        .Method("StartFiringBlackBald", &L::StartFiringBlackBald).Method("StartFiringWhite", &L::StartFiringWhite)
        .Method("DecreaseHealthByBlack", &L::DecreaseHealthByBlack)
        .Method("DecreaseHealthByBlue", &L::DecreaseHealthByBlue)
        .Method("DecreaseHealthByBlackBald", &L::DecreaseHealthByBlackBald)
        .Method("DecreaseHealthByWhite", &L::DecreaseHealthByWhite);
}

}  // namespace sniper
