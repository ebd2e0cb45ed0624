/*
 * Applies the SNIPER_COMPONENT macro to Shape, whose members are defined inline.
 */
#include "platform/object/Shape.h"

SNIPER_COMPONENT(sniper::Shape)
