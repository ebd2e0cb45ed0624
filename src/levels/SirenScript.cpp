/*
 * Sounds the siren at the start and ends it once, after `enemyCheck` has been seen true and then
 * false.
 */
#include "levels/SirenScript.h"

#include "mission/EnemyCounter.h"

SNIPER_COMPONENT(sniper::SirenScript)

namespace sniper {

void SirenScript::Start() {
    if (PlaysOnStart() && police_siren_sound) police_siren_sound->Play();
}

void SirenScript::Update() {
    if (overDone_ || !EnemyCounter::instance) return;
    if (EnemyCounter::instance->enemyCheck) {
        counterArmed_ = true;
        return;
    }
    // A counter not yet seen armed is ignored: of the readings false, true, false, only the third
    // ends the fight.
    if (!counterArmed_) return;
    overDone_ = true;
    OnFightOver();
}

void SirenScript::stop_siren() {
    if (police_siren_sound) police_siren_sound->Stop();
}

void SirenScript::Reflect(ClassBuilder<SirenScript>& c) {
    c.Field("police_siren_sound", &SirenScript::police_siren_sound).Method("stop_siren", &SirenScript::stop_siren);
}

}  // namespace sniper
