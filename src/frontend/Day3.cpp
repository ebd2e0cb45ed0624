/*
 * Hands Day3 to the component macro; its offer has no balance key.
 */
#include "frontend/Day3.h"

SNIPER_COMPONENT(sniper::Day3)
