/*
 * Applies the component macro to level_7; no behaviour is defined here.
 */
#include "levels/level_7.h"

SNIPER_COMPONENT(sniper::level_7)
