/*
 * Names `TimedCall` to the component macro; its timer and calls are inline in the header.
 */
#include "levels/TimedCall.h"

SNIPER_COMPONENT(sniper::TimedCall)
