/*
 * Registers the component, which is plain data with no behaviour of its own.
 */
#include "mission/LevelData.h"

SNIPER_COMPONENT(sniper::LevelData)
