/*
 * Hands Day5 to the component macro; its offer equals Day4's.
 */
#include "frontend/Day5.h"

SNIPER_COMPONENT(sniper::Day5)
