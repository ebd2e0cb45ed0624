/*
 * Only ties the behaviourless marker class to the component macro.
 */
#include "actors/EnemySight.h"

SNIPER_COMPONENT(sniper::EnemySight)
