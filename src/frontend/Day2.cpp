/*
 * Hands Day2 to the component macro; the class supplies only its offer.
 */
#include "frontend/Day2.h"

SNIPER_COMPONENT(sniper::Day2)
