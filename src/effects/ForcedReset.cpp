/*
 * Passes the marker component to SNIPER_COMPONENT; it has no behaviour to define.
 */
#include "effects/ForcedReset.h"

SNIPER_COMPONENT(sniper::ForcedReset)
