/*
 * Hands `level_16` to the component macro; its instance handling is inline in the header.
 */
#include "levels/level_16.h"

SNIPER_COMPONENT(sniper::level_16)
