/*
 * Passes one animator trigger to up to three characters when a bullet enters; unset animators are
 * skipped.
 */
#include "weapon/TurnAndRunTrigger.h"

#include "weapon/BulletTag.h"

SNIPER_COMPONENT(sniper::TurnAndRunTrigger)

namespace sniper {

void TurnAndRunTrigger::OnTriggerEnter(Collider* other) {
    if (!bullettag::IsBullet(other)) return;
    for (const Ref<Animator>& a : {anim1, anim2, anim3})
        if (a) a->SetTrigger("turn_run_0");
}

}  // namespace sniper
