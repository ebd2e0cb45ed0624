/*
 * Only names the empty `level_3` component to its macro.
 */
#include "levels/level_3.h"

SNIPER_COMPONENT(sniper::level_3)
