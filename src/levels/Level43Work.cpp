/*
 * Registers the component; all its behaviour is inherited from Level29Work.
 */
#include "levels/Level43Work.h"

SNIPER_COMPONENT(sniper::Level43Work)
