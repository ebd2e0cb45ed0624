/*
 * Registers the component; AssassinsRun supplies the behaviour, the header its threshold.
 */
#include "levels/Level41Work.h"

SNIPER_COMPONENT(sniper::Level41Work)
