/*
 * Applies SNIPER_COMPONENT to Image, whose methods are all defined inline.
 */
#include "platform/ui/Image.h"

SNIPER_COMPONENT(sniper::Image)
