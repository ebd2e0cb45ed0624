/*
 * Holds only the component macro; the turning is inherited from look.
 */
#include "actors/look2.h"

SNIPER_COMPONENT(sniper::look2)
