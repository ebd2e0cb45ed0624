/*
 * Only ties the class to the component macro; its header holds the rest.
 */
#include "actors/Level23BodyHitBlastOnRagdoll.h"

SNIPER_COMPONENT(sniper::Level23BodyHitBlastOnRagdoll)
