/*
 * Deactivates the object when the delay of `val` seconds begun in OnEnable ends.
 */
#include "effects/setfalseobject.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::setfalseobject)

namespace sniper {

void setfalseobject::SwitchOff() { gameObject()->SetActive(false); }

}  // namespace sniper
