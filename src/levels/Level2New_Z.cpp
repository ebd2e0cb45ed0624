/*
 * Registers the component; its behaviour comes from the header and base.
 */
#include "levels/Level2New_Z.h"

SNIPER_COMPONENT(sniper::Level2New_Z)
