/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "weapon/BulletForce.h"

SNIPER_COMPONENT(sniper::BulletForce)
