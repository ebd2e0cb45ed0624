/*
 * Registers the component; its behaviour is inherited unchanged from ModeStatementText.
 */
#include "levels/Animated_Text.h"

SNIPER_COMPONENT(sniper::Animated_Text)
