/*
 * Registers UiProbe as a component, so test YAML can name it.
 */
#include "platform/ui/UiProbe.h"

SNIPER_COMPONENT(sniper::test::UiProbe)
