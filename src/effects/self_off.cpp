/*
 * Deactivates the object when the self_off_val delay begun in OnEnable ends.
 */
#include "effects/self_off.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::self_off)

namespace sniper {

void self_off::SwitchOff() { gameObject()->SetActive(false); }

}  // namespace sniper
