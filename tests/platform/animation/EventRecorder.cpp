/*
 * Registers the two test components that receive animation events by name.
 */
#include "EventRecorder.h"

SNIPER_COMPONENT(sniper::test::EventRecorder)
SNIPER_COMPONENT(sniper::test::StateJumper)
