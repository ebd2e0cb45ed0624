/*
 * Applies the component macro to level_6; no behaviour is defined here.
 */
#include "levels/level_6.h"

SNIPER_COMPONENT(sniper::level_6)
