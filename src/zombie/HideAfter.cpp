/*
 * Each enable schedules Hide, which deactivates the whole object after `seconds`.
 */
#include "zombie/HideAfter.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::HideAfter)

namespace sniper {

void HideAfter::OnEnable() { Invoke("Hide", seconds); }

void HideAfter::Hide() { gameObject()->SetActive(false); }

}  // namespace sniper
