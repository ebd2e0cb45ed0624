/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "actors/Mortar.h"

SNIPER_COMPONENT(sniper::Mortar)
