/*
 * Registers the variant, which differs only in refusing tagged points.
 */
#include "actors/MovementonHelicopterLevel40.h"

SNIPER_COMPONENT(sniper::MovementonHelicopterLevel40)
