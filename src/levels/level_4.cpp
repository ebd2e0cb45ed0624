/*
 * Consists of the component macro for `level_4` alone.
 */
#include "levels/level_4.h"

SNIPER_COMPONENT(sniper::level_4)
