/*
 * Holds only the component macro; the turning is inline in the header.
 */
#include "actors/look.h"

SNIPER_COMPONENT(sniper::look)
