/*
 * Switches off its own object when an animation event calls its reflected method.
 */
#include "actors/animationHelpingScript.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::animationHelpingScript)

namespace sniper {

void animationHelpingScript::HideMySelf() { gameObject()->SetActive(false); }

}  // namespace sniper
