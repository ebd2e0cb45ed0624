/*
 * Registers the component; the header supplies only the run threshold.
 */
#include "levels/Level30Work.h"

SNIPER_COMPONENT(sniper::Level30Work)
