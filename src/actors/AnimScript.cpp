/*
 * Applies the component macro to AnimScript, whose empty Reflect is inline.
 */
#include "actors/AnimScript.h"

SNIPER_COMPONENT(sniper::AnimScript)
