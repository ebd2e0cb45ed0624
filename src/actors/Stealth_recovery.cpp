/*
 * Registers an otherwise empty component under its own class name.
 */
#include "actors/Stealth_recovery.h"

SNIPER_COMPONENT(sniper::Stealth_recovery)
