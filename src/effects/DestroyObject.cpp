/*
 * Start asks once for the object's destruction, with Time as the delay.
 */
#include "effects/DestroyObject.h"

#include "platform/object/World.h"

SNIPER_COMPONENT(sniper::DestroyObject)

namespace sniper {

void DestroyObject::Start() { Destroy(gameObject(), Time); }

}  // namespace sniper
