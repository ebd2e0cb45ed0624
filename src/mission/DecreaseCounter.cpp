/*
 * Applies the component macro to a class that adds no members.
 */
#include "mission/DecreaseCounter.h"

SNIPER_COMPONENT(sniper::DecreaseCounter)
