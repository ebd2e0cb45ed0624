/*
 * Hands Day6 to the component macro; its offer equals Day2's.
 */
#include "frontend/Day6.h"

SNIPER_COMPONENT(sniper::Day6)
