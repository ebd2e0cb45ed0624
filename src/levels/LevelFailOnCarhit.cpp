#include "levels/LevelFailOnCarhit.h"

#include "actors/ComponentByName.h"
#include "levels/LevelKit.h"
#include "platform/physics/Collider.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::LevelFailOnCarhit)

namespace sniper {

void LevelFailOnCarhit::OnTriggerEnter(Collider* other) {
    if (!other || other->gameObject()->name() != kFailCube || Gun::Var1 == 2) return;
    // when _explosion exists: GetComponent<_explosion>()->destroy() through its header
    if (failed_script_object) byname::Call(byname::On(failed_script_object.get(), "_explosion"), "destroy");
    levelkit::HaltAndFail();
}

}  // namespace sniper
