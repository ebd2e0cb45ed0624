/*
 * Registers the component; its stopping behaviour is inherited from TwoTargetsStop.
 */
#include "levels/Level3New_Z.h"

SNIPER_COMPONENT(sniper::Level3New_Z)
