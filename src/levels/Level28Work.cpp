/*
 * Runs two separate threats: a timer that kills the policeman and an alarm that makes the gunmen
 * drain the player's health. PoliceDie only marks the policeman dead; Update sees his death and
 * fails the mission. The alarm side goes from DoAnimation through DoWork to DecreaseHealth, which
 * keeps rescheduling itself.
 */
#include "levels/Level28Work.h"

#include "actors/Behaviour_AI.h"
#include "mission/EnemyCounter.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::Level28Work)

namespace sniper {

void Level28Work::Start() {
    instance = this;
    if (police_siren_sound) police_siren_sound->Play();
    Invoke("PoliceDie", PoliceManDeadTime);
}

void Level28Work::OnDestroy() {
    ReturnFireScript::OnDestroy();
    // Another instance may have published itself by now; its pointer must survive this one's
    // destruction.
    if (instance.get() == this) instance = nullptr;
}

void Level28Work::Update() {
    // The siren stops once the fight is over; the counter is armed a moment after the
    // mission loads, so a counter not yet armed is not a fight that is over.
    if (const EnemyCounter* counter = EnemyCounter::instance.get()) {
        // Remember that the counter was once armed: only a change from armed to unarmed ends the
        // fight, and sirenDone_ keeps that stop to a single call.
        if (counter->enemyCheck) counterArmed_ = true;
        else if (counterArmed_ && !sirenDone_) {
            sirenDone_ = true;
            stop_siren();
        }
    }
    const Behaviour_AI* police = Policeman ? Policeman->GetComponent<Behaviour_AI>() : nullptr;
    // DeadFlag works inverted here: the constructor raises it, and true means the loss has not
    // been reported yet. Lowering it keeps later frames from failing the mission again.
    if (police && police->death && DeadFlag) {
        DeadFlag = false;
        Fail();
    }
}

void Level28Work::stop_siren() {
    if (police_siren_sound) police_siren_sound->Stop();
}

void Level28Work::DoAnimation() {
    for (const Ref<GameObject>& man : {White, Black}) {
        // A gunman who is already gone is skipped, while the other still reacts.
        if (!Present(man)) continue;
        SetBool(man.get(), "Firing Rifle", false);
        SetBool(man.get(), "Nervous", true);
    }
    Invoke("DoWork", kFireDelay);
}

void Level28Work::DoWork() {
    for (const Ref<GameObject>& man : {White, Black}) {
        if (!Present(man)) continue;
        Face(man.get(), PlayerCube ? PlayerCube->transform() : nullptr);
        SetBool(man.get(), "Firing Rifle", true);
        SetBool(man.get(), "Nervous", false);
    }
    Invoke("DecreaseHealth", kDrainPeriod);
}

void Level28Work::DecreaseHealth() {
    // Zero still passes the test, so 5 goes to 0, then to -5, and stays there while the ticks go
    // on.
    if (PlayerHealth >= 0.0f) PlayerHealth -= kDrainPerTick;
    Invoke("DecreaseHealth", kDrainPeriod);
}

void Level28Work::PoliceDie() {
    // The drain can leave health below zero, hence the comparison with <= rather than ==.
    if (!InPlay() || PlayerHealth <= 0.0f || !Present(Policeman)) return;
    if (auto* ai = Policeman->GetComponent<Behaviour_AI>()) ai->death_fun();
    SetBool(Policeman.get(), "Death", true);
}

void Level28Work::Reflect(ClassBuilder<Level28Work>& c) {
    using L = Level28Work;
    c.Base<ReturnFireScript>()
        .Field("White", &L::White)
        .Field("Black", &L::Black)
        .Field("Policeman", &L::Policeman)
        .Field("PlayerCube", &L::PlayerCube)
        .Field("police_siren_sound", &L::police_siren_sound)
        .Field("PoliceManDeadTime", &L::PoliceManDeadTime)
        .Method("stop_siren", &L::stop_siren)
        .Method("DoAnimation", &L::DoAnimation)
        .Method("DoWork", &L::DoWork)
        .Method("DecreaseHealth", &L::DecreaseHealth)
        .Method("PoliceDie", &L::PoliceDie);
}

}  // namespace sniper
