/*
 * Registers the shared test components, so content text can name them.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"

SNIPER_COMPONENT(sniper::test::Probe)
SNIPER_COMPONENT(sniper::test::Holder)
