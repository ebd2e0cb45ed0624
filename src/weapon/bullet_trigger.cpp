#include "weapon/bullet_trigger.h"

#include "weapon/BulletTag.h"

SNIPER_COMPONENT(sniper::bullet_trigger)

namespace sniper {

void bullet_trigger::Start() {
    for (const Ref<Animator>& a : {anim1, anim2, anim3})
        if (a) a->SetBool("talk", true);
}

void bullet_trigger::OnTriggerEnter(Collider* other) {
    if (!bullettag::IsBullet(other)) return;
    for (const Ref<Animator>& a : {anim1, anim2, anim3})
        if (a) a->SetTrigger("turn_run_0");
}

}  // namespace sniper
