/*
 * Names `level_15` to the component macro; both poses are set inline in the header.
 */
#include "levels/level_15.h"

SNIPER_COMPONENT(sniper::level_15)
