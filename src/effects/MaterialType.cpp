/*
 * Passes the surface marker to SNIPER_COMPONENT; its single field needs no code.
 */
#include "effects/MaterialType.h"

SNIPER_COMPONENT(sniper::MaterialType)
