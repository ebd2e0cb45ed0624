#include "weapon/bullet_trigger_level_22.h"

#include "weapon/BulletTag.h"

SNIPER_COMPONENT(sniper::bullet_trigger_level_22)

namespace sniper {

void bullet_trigger_level_22::Start() {
    if (anim2) anim2->SetBool("talk", true);
}

void bullet_trigger_level_22::OnTriggerEnter(Collider* other) {
    if (!bullettag::IsBullet(other)) return;
    for (const Ref<Animator>& a : {anim1, anim2, anim3})
        if (a) a->SetTrigger("turn_run_0");
}

}  // namespace sniper
