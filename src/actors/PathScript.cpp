/*
 * Registers the path component, which carries data and no behaviour.
 */
#include "actors/PathScript.h"

SNIPER_COMPONENT(sniper::PathScript)
