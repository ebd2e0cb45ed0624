/*
 * Hands Day4 to the component macro; its offer names keys::bc_coins.
 */
#include "frontend/Day4.h"

SNIPER_COMPONENT(sniper::Day4)
