/*
 * Only hands the empty `level42work` component to its macro; no behaviour is defined.
 */
#include "levels/level42work.h"

SNIPER_COMPONENT(sniper::level42work)
