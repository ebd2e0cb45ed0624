/*
 * Passes `level_13` to the component macro; its posing code is inline in the header.
 */
#include "levels/level_13.h"

SNIPER_COMPONENT(sniper::level_13)
