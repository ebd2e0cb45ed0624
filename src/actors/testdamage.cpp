/*
 * Holds only the component macro for a class without behaviour.
 */
#include "actors/testdamage.h"

SNIPER_COMPONENT(sniper::testdamage)
