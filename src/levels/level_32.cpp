/*
 * Passes `level_32` to the component macro; playback starts inline in the header.
 */
#include "levels/level_32.h"

SNIPER_COMPONENT(sniper::level_32)
