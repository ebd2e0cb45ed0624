/*
 * Deactivates the object when the call that OnEnable scheduled comes due.
 */
#include "effects/Destroy_me.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::Destroy_me)

namespace sniper {

void Destroy_me::SwitchOff() { gameObject()->SetActive(false); }

}  // namespace sniper
