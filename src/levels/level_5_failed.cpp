/*
 * Applies the component macro to level_5_failed; no behaviour is defined here.
 */
#include "levels/level_5_failed.h"

SNIPER_COMPONENT(sniper::level_5_failed)
