/*
 * Hands Day1 to the component macro; RewardDay supplies the shared behaviour.
 */
#include "frontend/Day1.h"

SNIPER_COMPONENT(sniper::Day1)
