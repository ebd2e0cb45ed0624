/*
 * Registers the component under its class name; it has no behaviour here.
 */
#include "weapon/Gun2SelectionHandler.h"

SNIPER_COMPONENT(sniper::Gun2SelectionHandler)
