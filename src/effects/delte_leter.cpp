/*
 * Passes delte_leter to SNIPER_COMPONENT and defines nothing else.
 */
#include "effects/delte_leter.h"

SNIPER_COMPONENT(sniper::delte_leter)
