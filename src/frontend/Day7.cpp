/*
 * Hands Day7 to the component macro; like Day3, it passes a number.
 */
#include "frontend/Day7.h"

SNIPER_COMPONENT(sniper::Day7)
