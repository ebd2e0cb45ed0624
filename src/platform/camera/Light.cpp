/*
 * Registers Light as a component type that content can use.
 */
#include "platform/camera/Light.h"

SNIPER_COMPONENT(sniper::Light)
